// The screens the page is laid out for, and what its layout looks like on
// one, read from the elements' geometry. Browser zoom is a smaller CSS
// viewport at a larger device scale: 1280×720 at 200 % is 640×360 CSS px.
export const SCREENS = [
  { name: '1280x720 at 100%', viewport: { width: 1280, height: 720, deviceScaleFactor: 1 } },
  { name: '1280x720 at 150%', viewport: { width: 853, height: 480, deviceScaleFactor: 1.5 } },
  { name: '1280x720 at 200%', viewport: { width: 640, height: 360, deviceScaleFactor: 2 } },
  { name: '1024x600', viewport: { width: 1024, height: 600, deviceScaleFactor: 1 } },
  { name: '800x600', viewport: { width: 800, height: 600, deviceScaleFactor: 1 } },
  { name: 'tablet 768x1024', viewport: { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
  { name: 'phone 390x844', viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
];

export const screen = (name) => SCREENS.find((s) => s.name === name);

// At this width and less the panels stack.
export const STACKED_WIDTH = 900;

export const PANELS = ['editor-panel', 'machine-panel', 'console-panel', 'side-panel'];

// The boxes that may scroll their own text; nothing else may scroll or cut
// off its content. The ruler is the editor's decoration, cut at its edge;
// a preformatted block of help keeps its lines and scrolls sideways. Wide, the side panel shares its row with the console, so its examples,
// help and the check's table scroll in it; stacked, they go on down the page.
export const TEXT_BOXES = ['.cm-scroller', '#console', '#listing', '#debug-output', '#ruler', '#help pre'];
export const WIDE_TEXT_BOXES = [...TEXT_BOXES, '#examples', '#help', '#cases-table'];

// What the page's layout gives, in the page: each panel's box in the
// document's coordinates, whether the page scrolls sideways, every element
// that scrolls or cuts off its content, the debugger's parts that cannot be
// seen by scrolling the page to them (behind an inner scroll box, cut off
// or covered), and how many lines of the editor the first screen shows.
export function layoutFacts(page) {
  return page.evaluate((panels, stackedWidth, stackedBoxes, wideBoxes) => {
    const html = document.documentElement;
    const textBoxes = html.clientWidth <= stackedWidth ? stackedBoxes : wideBoxes;
    const inDocument = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX, bottom: r.bottom + scrollY, width: r.width, height: r.height };
    };
    const describe = (element) => element.id ? `#${element.id}` : `${element.tagName.toLowerCase()}.${[...element.classList].join('.')}`;

    window.scrollTo(0, 0);
    const boxes = Object.fromEntries(panels.map((id) => [id, inDocument(document.getElementById(id))]));
    const scroller = document.querySelector('.cm-scroller');
    const line = document.querySelector('.cm-line').getBoundingClientRect().height;
    const shown = scroller.getBoundingClientRect();
    const editorLines = (Math.min(shown.top + scroller.clientHeight, innerHeight) - Math.max(shown.top, 0)) / line;

    // Everything that scrolls or cuts its content off, but the text boxes
    // and what CodeMirror and hidden labels keep inside themselves.
    const cutOff = [];
    for (const element of document.body.querySelectorAll('*')) {
      if (element.closest('.cm-editor') && !element.matches('.cm-scroller')) continue;
      if (element.closest('.visually-hidden, [hidden]') || textBoxes.some((s) => element.matches(s))) continue;
      const style = getComputedStyle(element);
      if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
      if (element.scrollHeight > element.clientHeight + 1 || element.scrollWidth > element.clientWidth + 1) cutOff.push(describe(element));
    }

    // The debugger's parts, each scrolled to by the page and looked at: the
    // element at its centre must be itself, and its content inside it.
    const parts = [
      ...document.querySelectorAll('#debug-buttons button, #debug-buttons input'),
      ...document.querySelectorAll('#registers > *, #reg-a, #reg-q, #next-instruction'),
      ...document.querySelectorAll('#memory .memory-cell'),
    ];
    const hidden = [];
    for (const part of parts) {
      const top = inDocument(part).top;
      window.scrollTo(0, Math.max(0, top - innerHeight / 3));
      const r = part.getBoundingClientRect();
      const x = (r.left + r.right) / 2;
      const y = (r.top + r.bottom) / 2;
      const hit = document.elementFromPoint(x, y);
      const insideViewport = r.left >= 0 && r.right <= html.clientWidth && r.top >= 0 && r.bottom <= innerHeight;
      const scrolledInside = [];
      for (let a = part.parentElement; a && a !== document.body; a = a.parentElement) {
        if (a.scrollHeight > a.clientHeight + 1 && getComputedStyle(a).overflowY !== 'visible') scrolledInside.push(describe(a));
      }
      const content = part.querySelector('.word') ?? part;
      const c = content.getBoundingClientRect();
      const fits = c.left >= r.left - 0.5 && c.right <= r.right + 0.5 && part.scrollWidth <= part.clientWidth + 1;
      if (!insideViewport || !hit || !part.contains(hit) || scrolledInside.length || !fits) {
        hidden.push(`${describe(part)} ${part.textContent.trim()}${scrolledInside.length ? ` inside ${scrolledInside}` : ''}${fits ? '' : ' (cut off)'}`);
      }
    }

    // Each panel reached by scrolling the page to it.
    const unreachable = [];
    for (const id of panels) {
      const panel = document.getElementById(id);
      window.scrollTo(0, inDocument(panel).top);
      const r = panel.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + 8, Math.max(r.top, 0) + 8);
      if (r.height < 100 || !hit || !panel.contains(hit)) unreachable.push(`${id} (${Math.round(r.height)} px tall)`);
    }
    window.scrollTo(0, 0);
    return {
      boxes, editorLines, cutOff, hidden, unreachable,
      sideways: html.scrollWidth > html.clientWidth,
      pageScrolls: html.scrollHeight > innerHeight,
      width: html.clientWidth,
    };
  }, PANELS, STACKED_WIDTH, TEXT_BOXES, WIDE_TEXT_BOXES);
}
