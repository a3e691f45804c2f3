// The page's side of the game, run before the game's own code: the address's
// query as the game's command line, the store kept in the browser's
// IndexedDB, and a text field that raises a phone's keyboard while the game
// takes typing.
(function () {
  // ?autoplay=N&seed=S&ads=off&clock=YYYY-MM-DDTHH:MM:SS&dt=SECONDS: the game checks the values as it checks
  // its command line, and says what is wrong.
  const query = new URLSearchParams(window.location.search);
  const args = [];
  if (query.has("autoplay")) {
    args.push("--autoplay");
    if (query.get("autoplay") !== "") args.push("--contests=" + query.get("autoplay"));
  }
  if (query.has("seed")) args.push("--seed=" + query.get("seed"));
  if (query.has("ads")) args.push("--ads=" + query.get("ads"));
  if (query.has("clock")) args.push("--clock=" + query.get("clock"));
  if (query.has("dt")) args.push("--dt=" + query.get("dt")); // a fixed frame step: a repeatable run
  args.push("--data-dir=/data");
  Module["arguments"] = args;

  // The store: /data is copied from IndexedDB before the game starts, and
  // back after every frame that wrote it, at most every SYNC_MS, and when the
  // page is hidden. A browser that refuses IndexedDB (a private window, no
  // quota) leaves /data in memory: the game plays, and progress lasts as long
  // as the tab.
  const SYNC_MS = 250;
  let persisted = true, inFlight = false, again = false, lastSync = -1e9, timer = null;
  let waiting = [];
  const refused = function (err) {
    if (!persisted) return;
    persisted = false;
    console.warn("runway: the browser keeps no saved data for this page (" + (err && err.message || err) +
      "); progress is kept in memory for as long as the tab is open");
    if (Module["runwayNotice"]) Module["runwayNotice"]("Progress is not saved in this browser window.");
  };
  const settle = function () {
    if (inFlight || again || timer !== null) return;
    const w = waiting; waiting = [];
    w.forEach(function (f) { f(); });
  };
  const syncNow = function () {
    timer = null;
    if (!persisted) { again = false; settle(); return; }
    if (inFlight) { again = true; return; }
    inFlight = true; again = false; lastSync = performance.now();
    FS.syncfs(false, function (err) {
      inFlight = false;
      if (err) refused(err);
      if (again) Module["runwaySync"](); else settle();
    });
  };
  // Called by the game after a frame that wrote the store.
  Module["runwaySync"] = function () {
    if (inFlight) { again = true; return; }
    if (timer !== null) return;
    const wait = lastSync + SYNC_MS - performance.now();
    if (wait <= 0) syncNow(); else timer = setTimeout(syncNow, wait);
  };
  // Resolves once every write so far is in IndexedDB (or it refused).
  Module["runwaySettled"] = function () {
    return new Promise(function (resolve) { waiting.push(resolve); settle(); });
  };
  Module["runwayPersisted"] = function () { return persisted; };
  const flush = function () { if (timer !== null) clearTimeout(timer); timer = null; syncNow(); };
  document.addEventListener("visibilitychange", function () { if (document.visibilityState === "hidden") flush(); });
  window.addEventListener("pagehide", flush);

  Module["preRun"] = (Module["preRun"] || []).concat([function () {
    FS.mkdir("/data");
    try {
      FS.mount(IDBFS, {}, "/data");
    } catch (e) { refused(e); return; }
    addRunDependency("runway-store");
    FS.syncfs(true, function (err) {
      if (err) {
        refused(err);
        try { FS.unmount("/data"); } catch (e) { /* stays as it was */ }
        try { FS.mkdir("/data"); } catch (e) { /* still there */ }
      }
      removeRunDependency("runway-store");
    });
  }]);

  // Typing: while the game takes text, a field under the canvas has the
  // focus. A desktop's key presses reach the game as key events (the field
  // only holds the focus); a phone's keyboard sends none, only changes of the
  // field's text, which go to the game here as the characters typed and
  // erased (a word the keyboard rewrites is erased and typed again). The
  // field starts with a run of filler, so that erasing works on the game's
  // text from before the field had the focus.
  const FILLER = "\u00a0".repeat(32);
  let field = null, keys = false, before = FILLER;
  const makeField = function () {
    field = document.createElement("input");
    field.type = "text";
    field.autocomplete = "off";
    field.setAttribute("autocapitalize", "words");
    field.setAttribute("aria-label", "name");
    field.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px";
    document.body.appendChild(field);
    // between a real key's down and up its text comes as a key event
    field.addEventListener("keydown", function (e) {
      keys = !(e.keyCode === 229 || e.key === "Unidentified" || e.isComposing);
    });
    field.addEventListener("keyup", function () { keys = false; });
    field.addEventListener("input", function (e) {
      const now = field.value;
      if (!keys || e.isComposing) {
        let same = 0;
        while (same < before.length && same < now.length && before[same] === now[same]) ++same;
        for (let k = same; k < before.length; ++k) Module.ccall("runway_erase", null, [], []);
        if (now.length > same) Module.ccall("runway_type", null, ["string"], [now.slice(same).replace(/\u00a0/g, " ")]);
      }
      before = now;
      if (!e.isComposing && (now.length < FILLER.length / 2 || now.length > FILLER.length * 2)) {
        field.value = before = FILLER;
      }
    });
  };
  Module["runwayKeyboard"] = function (on) {
    if (!field) makeField();
    if (on) { field.value = before = FILLER; field.focus({ preventScroll: true }); } else field.blur();
  };
})();
