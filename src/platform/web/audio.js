// Browsers start sound only after a gesture on the page, so SDL's audio context starts suspended.
// Emscripten resumes it on touchstart, which browsers do not count as a gesture; the end of the first
// touch, a click or a key does it here.
if (typeof window === 'object') {
  ['pointerup', 'touchend', 'keydown'].forEach(function (type) {
    addEventListener(type, function () {
      var context = Module.SDL2 && Module.SDL2.audioContext;
      if (context && context.state === 'suspended') context.resume();
    }, true);
  });
}
