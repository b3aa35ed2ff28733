// Runs before the game starts, inside the game's module. In a browser the folder of the save is kept
// in IndexedDB: read back before the game starts, written at most once a second after the game commits,
// and at once when the page is hidden or closed. Under node it is the folder in BRICKHAUL_DATA_DIR (or
// the working folder), so headless runs leave their save on disk as the desktop build does.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/home/web_user/.local/share/brickhaul';
  FS.mkdirTree(folder);
  if (ENVIRONMENT_IS_NODE) {
    FS.mount(NODEFS, { root: process.env.BRICKHAUL_DATA_DIR || process.cwd() }, folder);
    return;
  }
  FS.mount(IDBFS, {}, folder);
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) err('brickhaul: the saved game could not be read from IndexedDB: ' + error);
    removeRunDependency('saves');
  });
  Module.brickhaulSaves = new SaveCopier();
  var copyNow = function () { Module.brickhaulSaves.copy(); };
  addEventListener('pagehide', copyNow);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') copyNow();
  });
});

// Copies the in-memory save folder to IndexedDB, at most once a second and one copy at a time.
function SaveCopier() {
  this.timer = null;
  this.copying = false;
  this.again = false;
  this.lastCopy = 0;
}

SaveCopier.prototype.written = function () {
  if (this.timer !== null) return;
  var wait = Math.max(0, this.lastCopy + 1000 - Date.now());
  this.timer = setTimeout(this.copy.bind(this), wait);
};

SaveCopier.prototype.copy = function () {
  clearTimeout(this.timer);
  this.timer = null;
  if (this.copying) {
    this.again = true;
    return;
  }
  this.copying = true;
  this.lastCopy = Date.now();
  var copier = this;
  FS.syncfs(false, function (error) {
    if (error) err('brickhaul: the game could not be saved to IndexedDB: ' + error);
    copier.copying = false;
    Module.brickhaulSavesCopied = (Module.brickhaulSavesCopied || 0) + 1;
    if (copier.again) {
      copier.again = false;
      copier.copy();
    }
  });
};
