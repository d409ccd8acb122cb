// The client of every overlay page: the first state from "/api/state", then every state pushed
// over "/ws", each redrawing the now-song and both lists. The theme reaches the page only as
// style properties and data attributes; titles and artists only as text.
(function () {
  "use strict";

  var ROW_STATES = ["played", "current", "next", "upcoming"];
  var GOTHIC = '"Noto Sans JP", "Yu Gothic UI", "Yu Gothic", "Meiryo", system-ui, sans-serif';
  var FONT_STACKS = {
    gothic: GOTHIC,
    rounded: '"Rounded Mplus 1c", "BIZ UDPGothic", "Meiryo", system-ui, sans-serif',
    mincho: '"Yu Mincho", "YuMincho", "Hiragino Mincho ProN", "Noto Serif JP", serif',
    pop: '"Yusei Magic", "HGSoeiKakupoptai", "Comic Sans MS", cursive',
  };
  var RECONNECT_MS = 1500;
  var TYPE_STEP_MS = 55;
  var CARET_HOLD_MS = 600;

  var root = document.querySelector(".overlay-root") || document.body;
  var nowSong = document.querySelector(".now-song");
  var playedList = document.querySelector(".played-list");
  var reserveList = document.querySelector(".reserve-list");

  var lastSongKey = null;
  var lastKind = null;
  var typing = null;
  var caretTimer = null;
  // A pushed state is newer than the first fetch's answer, however late that answer comes.
  var socketApplied = false;

  function applyHideList() {
    try {
      var raw = new URLSearchParams(location.search).get("hide") || "";
      var names = raw.split(",").map(function (s) { return s.trim(); }).filter(Boolean);
      ROW_STATES.forEach(function (state) {
        if (names.indexOf(state) >= 0) root.setAttribute("data-hide-" + state, "1");
        else root.removeAttribute("data-hide-" + state);
      });
    } catch (e) {
      // An unreadable address hides nothing.
    }
  }

  function clampInt(value, lo, hi) {
    var n = parseInt(value, 10);
    if (isNaN(n)) return lo;
    return Math.min(hi, Math.max(lo, n));
  }

  function fontStack(font) {
    var key = typeof font === "string" ? font : "";
    if (key.indexOf("custom:") === 0) {
      var family = key.slice(7).trim().replace(/["\\;]/g, "");
      return family ? '"' + family + '", ' + GOTHIC : GOTHIC;
    }
    return Object.prototype.hasOwnProperty.call(FONT_STACKS, key) ? FONT_STACKS[key] : "inherit";
  }

  function span(className, text) {
    var el = document.createElement("span");
    el.className = className;
    el.textContent = text;
    return el;
  }

  function fillSpans(target, row) {
    var index = Number(row.index);
    target.appendChild(span("song-number", String((isFinite(index) ? index : 0) + 1)));
    target.appendChild(span("song-title", row.title == null ? "" : String(row.title)));
    target.appendChild(span("song-artist", row.artist == null ? "" : String(row.artist)));
    var key = Number(row.key_offset);
    if (key && isFinite(key)) target.appendChild(span("song-key", (key > 0 ? "+" : "") + key));
  }

  function renderEntry(row) {
    var item = document.createElement("li");
    item.className = "song-item";
    item.setAttribute("data-state", String(row.state));
    item.setAttribute("data-index", String(row.index));
    fillSpans(item, row);
    return item;
  }

  function renderList(list, rows) {
    if (!list) return;
    var fragment = document.createDocumentFragment();
    rows.forEach(function (row) { fragment.appendChild(renderEntry(row)); });
    list.replaceChildren(fragment);
  }

  function setVar(name, value) {
    if (value === null) root.style.removeProperty(name);
    else root.style.setProperty(name, value);
  }

  function applyTheme(theme) {
    var t = theme && typeof theme === "object" ? theme : {};
    var accent = typeof t.accent === "string" ? t.accent : "";
    setVar("--color-accent", accent ? accent : null);
    setVar("--ov-font", fontStack(t.font));
    setVar("--ov-outline-w", clampInt(t.outline, 0, 6) + "px");
    setVar("--ov-scale", String(clampInt(t.scale, 50, 200) / 100));
    root.setAttribute("data-glow", String(clampInt(t.glow, 0, 3)));
    root.setAttribute("data-anim", t.animation ? String(t.animation) : "none");
    root.setAttribute("data-uppercase", t.uppercase === false ? "0" : "1");
    var sung = typeof t.sung_color === "string" ? t.sung_color : "";
    setVar("--ov-played-color", sung ? sung : null);
    setVar("--ov-played-scale", String(clampInt(t.sung_scale, 50, 200) / 100));
  }

  function stopTyping() {
    if (typing !== null) clearInterval(typing);
    if (caretTimer !== null) clearTimeout(caretTimer);
    typing = null;
    caretTimer = null;
  }

  // Code points, not UTF-16 units: a stream never shows half of an emoji or a rare kanji.
  function typeOut(title) {
    var chars = Array.from(title.textContent || "");
    var shown = 0;
    title.classList.add("ov-typing");
    title.textContent = "";
    typing = setInterval(function () {
      shown += 1;
      title.textContent = chars.slice(0, shown).join("");
      if (shown < chars.length) return;
      clearInterval(typing);
      typing = null;
      caretTimer = setTimeout(function () {
        title.classList.remove("ov-typing");
        caretTimer = null;
      }, CARET_HOLD_MS);
    }, TYPE_STEP_MS);
  }

  function maybeAnimate(current, theme) {
    var kind = theme && theme.animation ? String(theme.animation) : "none";
    var songKey = current ? current.index + "|" + current.title : null;
    var changed = songKey !== lastSongKey || kind !== lastKind;
    lastSongKey = songKey;
    lastKind = kind;
    if (!nowSong || !current || !changed) return;
    stopTyping();
    if (kind === "slide" || kind === "fade" || kind === "pop") {
      nowSong.classList.remove("ov-animate");
      void nowSong.offsetWidth;
      nowSong.classList.add("ov-animate");
    } else {
      nowSong.classList.remove("ov-animate");
    }
    if (kind === "type") {
      var title = nowSong.querySelector(".song-title");
      if (title) typeOut(title);
    }
  }

  function apply(state) {
    if (!state || !Array.isArray(state.entries)) return false;
    var current = null;
    var played = [];
    var reserve = [];
    state.entries.forEach(function (row) {
      if (!row || typeof row !== "object") return;
      if (row.state === "current") current = row;
      else if (row.state === "played") played.push(row);
      else reserve.push(row);
    });
    var total = Number(state.total) || 0;
    root.dataset.currentIndex = String(state.current_index);
    root.dataset.total = String(state.total);
    root.dataset.setlistName = state.setlist_name == null ? "" : String(state.setlist_name);
    root.dataset.empty = total === 0 ? "1" : "0";
    root.dataset.allPlayed = total > 0 && played.length === total ? "1" : "0";
    if (nowSong) {
      nowSong.replaceChildren();
      if (current) fillSpans(nowSong, current);
      nowSong.setAttribute("data-state", current ? "current" : "empty");
      nowSong.setAttribute("data-empty", current ? "0" : "1");
    }
    applyTheme(state.theme);
    maybeAnimate(current, state.theme);
    var limit = Number(state.theme && state.theme.sung_max_visible);
    if (!isFinite(limit)) limit = 0;
    renderList(playedList, limit > 0 ? played.slice(-limit) : played);
    renderList(reserveList, reserve);
    return true;
  }

  function connect() {
    var socket;
    try {
      socket = new WebSocket("ws://" + location.host + "/ws");
    } catch (e) {
      setTimeout(connect, RECONNECT_MS);
      return;
    }
    socket.onmessage = function (event) {
      try {
        if (apply(JSON.parse(event.data))) socketApplied = true;
      } catch (err) {
        console.warn("overlay parse error", err);
      }
    };
    socket.onclose = function () { setTimeout(connect, RECONNECT_MS); };
    socket.onerror = function () {
      try { socket.close(); } catch (e) { /* closing is all that is left */ }
    };
  }

  applyHideList();
  fetch("/api/state", { cache: "no-store" })
    .then(function (answer) { return answer.json(); })
    .then(function (state) { if (!socketApplied) apply(state); })
    .catch(function () { /* the socket's first message will draw the page */ });
  connect();
})();
