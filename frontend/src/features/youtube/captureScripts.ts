// Scripts run in the player window's page through `yt_webview_eval`. They are plain ES2017 text,
// evaluated in the page's own world, so they import nothing and leave one global behind:
// `__ytAudioCapture` ({ ws, teardown }).
//
// The capture routes the video element into a Web Audio graph of its own: the element's sound
// reaches the bridge and nothing else, because the graph ends in a gain node at 0 (on WebKitGTK
// the element's `muted` and `volume` do not silence what `createMediaElementSource` takes, so
// they cannot be relied on). Audio leaves in blocks of 1024 frames (21 ms at 48 kHz) as
// interleaved stereo 32-bit floats; the first message of each connection is the rate handshake.
// A connection that is refused or lost is made again, after 250 ms at first and twice as long
// each time it fails again, up to 5 s: the bridge may be busy turning other clients away.

/** Keeps every video element silent until the capture has attached. Harmless when run again. */
export const ytPreMuteScript = `(() => {
  if (window.__ytAudioCapture) return;
  const hush = (v) => {
    if (window.__ytAudioCapture) return;
    v.muted = true;
    v.volume = 0;
  };
  for (const v of document.querySelectorAll("video")) {
    hush(v);
    if (v.__ytPreMuted) continue;
    v.__ytPreMuted = true;
    for (const e of ["loadstart", "play", "volumechange"]) v.addEventListener(e, () => hush(v));
  }
})();`;

/**
 * Attaches the capture once per page, when the page has a video element and is one of the video
 * service's. "__PORT__" is replaced by the page with the bridge's port; "__TOKEN__" and
 * "__ORIGIN__" by the core with the bridge's token and the video service's origin. The core fills
 * them in only while the window shows the video service; the script checks again where it runs,
 * as the window may have followed a link or a redirect in between.
 */
export const ytCaptureScript = `(() => {
  if (location.origin !== "__ORIGIN__") return;
  if (window.__ytAudioCapture) return;
  const video = document.querySelector("video");
  if (!video) return;
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  const ctx = new Context({ latencyHint: "interactive" });
  const source = ctx.createMediaElementSource(video);
  const tap = ctx.createScriptProcessor(1024, 2, 2);
  const silence = ctx.createGain();
  silence.gain.value = 0;
  source.connect(tap);
  tap.connect(silence);
  silence.connect(ctx.destination);

  let ws = null;
  let retry = null;
  let delay = 250; // ms before the next attempt
  let stopped = false;
  const maxQueued = 1 << 20; // bytes: about 2.7 s at 48 kHz; beyond it blocks are dropped
  const loggedIn = () => {
    if (document.querySelector("#avatar-btn, ytm-topbar-menu-button-renderer img")) return true;
    if (document.querySelector('a[href*="ServiceLogin"]')) return false;
    return undefined;
  };
  const adShowing = () => !!document.querySelector(".ad-showing");
  let adShown = false;
  // Buffering is a video without the data of its current position. One that has it plays on:
  // after a seek the web engine may report no more than that for as long as it plays.
  const stateText = () =>
    video.ended ? "ended" : video.paused ? "paused" : video.readyState < 2 ? "buffering" : "playing";
  const sendState = () => {
    if (ws.readyState !== 1) return;
    ws.send(JSON.stringify({
      type: "state",
      state: stateText(),
      currentTime: Number.isFinite(video.currentTime) ? video.currentTime : 0,
      duration: Number.isFinite(video.duration) ? video.duration : 0,
      adShowing: adShowing(),
      loggedIn: loggedIn(),
    }));
  };
  const connect = () => {
    retry = null;
    const socket = new WebSocket("ws://127.0.0.1:__PORT__/audio?token=__TOKEN__");
    socket.binaryType = "arraybuffer";
    socket.onopen = () => {
      delay = 250;
      socket.send(JSON.stringify({ type: "rate", rate: ctx.sampleRate }));
      sendState();
    };
    socket.onclose = () => {
      if (stopped || socket !== ws || retry !== null) return;
      retry = setTimeout(connect, delay);
      delay = Math.min(2 * delay, 5000);
    };
    ws = socket;
  };
  connect();
  tap.onaudioprocess = (event) => {
    if (ws.readyState !== 1 || ws.bufferedAmount > maxQueued) return;
    // An advertisement stays home from its first block: the bridge hears of it at once, not at
    // the next half-second report, and gets none of its sound to drop.
    const ad = adShowing();
    if (ad !== adShown) {
      adShown = ad;
      sendState();
    }
    if (ad) return;
    // A paused or ended element may still hand the graph its last buffer again and again.
    if (video.paused || video.ended) return;
    const input = event.inputBuffer;
    const left = input.getChannelData(0);
    const right = input.numberOfChannels > 1 ? input.getChannelData(1) : left;
    const block = new Float32Array(2 * left.length);
    for (let i = 0; i < left.length; i++) {
      block[2 * i] = left[i];
      block[2 * i + 1] = right[i];
    }
    ws.send(block.buffer);
  };
  const timer = setInterval(sendState, 500);
  const events = ["play", "pause", "seeked", "ended", "waiting", "playing"];
  for (const e of events) video.addEventListener(e, sendState);
  window.__ytAudioCapture = {
    get ws() { return ws; },
    teardown() {
      stopped = true;
      clearTimeout(retry);
      clearInterval(timer);
      for (const e of events) video.removeEventListener(e, sendState);
      tap.onaudioprocess = null;
      try { ws.close(); } catch (_) {}
      try { source.disconnect(); tap.disconnect(); silence.disconnect(); } catch (_) {}
      try { ctx.close(); } catch (_) {}
    },
  };
  // After the global: the pre-mute's listeners leave the element alone from here on.
  video.muted = false;
  video.volume = 1;
  if (ctx.state === "suspended") ctx.resume();
  // The web engine lets a page start media of its own only while it is muted: a video that had
  // not started by now (still loading when the capture came) would stay paused at 0 s for good.
  // This script runs on the program's behalf, which may start it.
  if (video.paused && !video.ended && video.currentTime === 0) {
    const started = video.play();
    if (started && started.catch) started.catch(() => {});
  }
})();`;

/** Closes the socket, takes the graph and its timers down and clears the global. */
export const ytCaptureTeardownScript = `(() => {
  const capture = window.__ytAudioCapture;
  if (capture) capture.teardown();
  delete window.__ytAudioCapture;
})();`;
