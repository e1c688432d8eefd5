// Runs inside the game's script, before main(): the page's own pieces of the game.

// Saves live in the browser's storage, read in before the game starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/save';
  ENV.FW_DATA_DIR = '/data';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('fw-save');
  FS.syncfs(true, function (err) {
    if (err) Module.printErr('fifthwheel: the saved game cannot be read from this browser: ' + err);
    removeRunDependency('fw-save');
  });
  // Asks the browser not to clear the save when it runs short of space.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
});

// The store calls this after each commit. The copy to the browser's storage runs
// in the background, one at a time; a commit made meanwhile is copied right after,
// and each copy holds whole commits only (the store commits between frames).
(function () {
  var busy = false;
  var again = false;
  Module.fwFlushes = 0;
  Module.fwSaved = function () {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) Module.printErr('fifthwheel: cannot save in this browser: ' + err);
      else Module.fwFlushes++;
      if (again) {
        again = false;
        Module.fwSaved();
      }
    });
  };
  Module.fwSaving = function () { return busy || again; };
})();

// Browsers start sound only after a touch, a click or a key.
(function () {
  function wake() {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, wake, true);
  });
})();

// The loading screen goes once the game runs its frames.
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  document.getElementById('loading').classList.add('gone');
  Module.canvas.focus();
});

// What the page and its tests read of the game (see app/web_frames.cpp).
Module.fwProbe = function (what) { return Module.ccall('fw_probe', 'string', ['string'], [what]); };
