// The engine as the page holds it: its script (the WebAssembly inside) sits
// in the page as inert text, so that the browser neither parses nor compiles
// it before the editor is shown. Running it here defines its factory.
export default function createTelkEngine(): Promise<unknown> {
  const source = document.getElementById('telk-engine');
  if (!source?.textContent) return Promise.reject(new Error('the engine is missing from the page'));
  const script = document.createElement('script');
  script.textContent = source.textContent;
  document.head.append(script);
  const factory = (window as unknown as { createTelkEngine?: () => Promise<unknown> }).createTelkEngine;
  if (!factory) return Promise.reject(new Error('the engine did not start'));
  return factory();
}
