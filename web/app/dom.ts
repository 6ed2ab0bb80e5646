// Small helpers for the page's elements.
export function $(id: string): HTMLElement {
  const element = document.getElementById(id);
  if (!element) throw new Error(`#${id} missing`);
  return element;
}

export function el<K extends keyof HTMLElementTagNameMap>(tag: K, props: Partial<HTMLElementTagNameMap[K]> = {},
  ...children: (Node | string)[]): HTMLElementTagNameMap[K] {
  const element = Object.assign(document.createElement(tag), props);
  element.append(...children);
  return element;
}

// "%s" in text filled with value, as the system's texts are filled.
export function fill(text: string, value: string): string {
  return text.replace('%s', value);
}

// The lookup of the elements of one part of the page: a view finds its own
// elements through it, and never another view's.
export function within(rootId: string): (id: string) => HTMLElement {
  const root = $(rootId);
  return (id: string) => {
    const element = root.querySelector<HTMLElement>(`#${id}`);
    if (!element) throw new Error(`#${id} missing from #${rootId}`);
    return element;
  };
}
