// Browsers start sound only after a gesture on the page: SDL's audio context starts suspended, and the
// first touch, click or key resumes it.
if (!ENVIRONMENT_IS_NODE) {
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    addEventListener(type, function () {
      var context = Module.SDL2 && Module.SDL2.audioContext;
      if (context && context.state === 'suspended') context.resume();
    }, true);
  });
}
