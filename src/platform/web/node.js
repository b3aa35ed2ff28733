// Under node (headless runs) the wasm is read from beside this script: emscripten 3.1.6 fetches it with
// fetch() wherever that exists, and node's takes no file paths.
if (typeof process === 'object' && typeof process.versions === 'object' && process.versions.node) {
  Module.wasmBinary = require('fs').readFileSync(require('path').join(__dirname, 'brickhaul.wasm'));
}
