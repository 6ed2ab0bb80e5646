// The engine as the page holds it: its script (the WebAssembly inside) sits
// at the end of the page as inert text, so that the browser neither parses
// nor compiles it before the editor is shown, and reaches the page's own
// script without reading it first. Running it here defines its factory;
// the page's Content-Security-Policy allows the script made here by the
// hash of that text (build.mjs), as it allows the page's own.
export default async function createTelkEngine(): Promise<unknown> {
  if (document.readyState === 'loading') {
    await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
  }
  const source = document.getElementById('telk-engine');
  if (!source?.textContent) throw new Error('the engine is missing from the page');
  const script = document.createElement('script');
  script.textContent = source.textContent;
  document.head.append(script);
  const factory = (window as unknown as { createTelkEngine?: () => Promise<unknown> }).createTelkEngine;
  if (!factory) throw new Error('the engine did not start');
  return factory();
}
