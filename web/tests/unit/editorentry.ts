// The editor's marks and the engine in one bundle, so that they share the
// one loaded engine.
export { byteSizeOf, diagnosticsOf, liveCheck } from '../../app/editor';
export { loadEngine } from '../../app/engine';
