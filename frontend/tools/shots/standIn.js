// A stand-in for the desktop shell, for screenshots of the connected states in a plain browser.
// It answers the commands the main window asks at start with plausible values; any other command
// is refused as the dispatcher refuses an unknown one. Query: ?lang=de&theme=dark&shot=settings-audio
(() => {
  const query = new URLSearchParams(location.search);
  const failing = query.get("shot") === "failed";
  localStorage.clear();
  localStorage.setItem("vantorstudio.lang", query.get("lang") ?? "ja");
  localStorage.setItem("vantor.theme", query.get("theme") ?? "light");
  localStorage.setItem("vst3_plugin_cache", "[]");
  if (query.get("shot") !== "release-notes")
    localStorage.setItem("last_seen_release_notes_version", "0.7.11");
  if (query.get("shot") === "timecode" || query.get("shot") === "chapters") {
    const start = Date.parse("2026-01-31T20:00:00Z");
    const marker = (min, title, artist) => ({
      elapsedMs: min * 60_000,
      title,
      artist,
      source: "setlist",
    });
    localStorage.setItem(
      "vantor.stream_sessions_v2",
      JSON.stringify([
        {
          id: "2026-01-31T20:00:00.000Z",
          startWallclock: start,
          endWallclock: start + 4_980_000,
          ytVideoId: "abcdefghijk",
          ytActualStartTime: "2026-01-31T20:00:00Z",
          ytTitle: "【歌枠】冬の夜のしっとり歌枠",
          markers: [
            marker(4, "冬のうた", "ミナト"),
            marker(9, "星めぐり", ""),
            marker(15, "遠い街", "カナデ"),
          ],
        },
      ]),
    );
  }
  if (query.get("shot") === "missing") {
    localStorage.setItem(
      "vantor.audio_prefs",
      JSON.stringify({ outputDevice: "OBS Cable", audioApi: "wasapi_shared" }),
    );
  }
  if (query.get("shot") !== "sign-in") {
    localStorage.setItem(
      "user_profile",
      JSON.stringify({ name: "Guest_k3x9q2mz", avatar: "", loggedIn: true }),
    );
  }
  const devices = {
    api: "wasapi_shared",
    inputs: [
      { name: "Interface", is_input: true, is_output: false, is_default: true, is_vb_cable: false },
    ],
    outputs: [
      { name: "Interface", is_input: false, is_output: true, is_default: true, is_vb_cable: false },
      {
        name: "Headphones",
        is_input: false,
        is_output: true,
        is_default: false,
        is_vb_cable: false,
      },
      {
        name: "Virtual Cable",
        is_input: false,
        is_output: true,
        is_default: false,
        is_vb_cable: true,
      },
    ],
    default_input: "Interface",
    default_output: "Interface",
    error: null,
  };
  const t0 = Date.now();
  const level = (f, a) => a * (0.55 + 0.35 * Math.sin((Date.now() - t0) / (f * 1000)));
  const answers = {
    get_app_state: () => ({
      version: "0.7.11",
      is_rehearsal: true,
      audio_engine_ready: true,
      overlay_running: false,
      overlay_port: null,
    }),
    get_audio_levels: () => ({}),
    list_audio_apis: () => [
      {
        api: "wasapi_shared",
        label: "WASAPI Shared",
        served_by: "PulseAudio / PipeWire",
        available: true,
      },
      { api: "wasapi_exclusive", label: "WASAPI Exclusive", served_by: "ALSA", available: true },
      { api: "asio", label: "ASIO", served_by: "JACK", available: query.get("jack") !== "no" },
    ],
    get_audio_devices_for_api: () => devices,
    get_effective_audio_config: () => ({
      running: !failing,
      audio_api: "WasapiShared",
      sample_rate: 48000,
      buffer_size: 256,
    }),
    start_audio: () => (failing ? Promise.reject("Output device is no longer available") : "ok"),
    poll_all: () => ({
      levels: {
        vocal_rms: level(0.7, 0.4),
        vocal_peak: level(0.7, 0.6),
        karaoke_rms: level(1.1, 0.3),
        karaoke_peak: level(1.1, 0.45),
        bgm_rms: 0,
        bgm_peak: 0,
        master_rms: level(0.9, 0.45),
        master_peak: level(0.9, 0.7),
      },
      gate: { state: "Playing", silence_duration_sec: 0, active_layers: { l3_phrase_guard: true } },
      loudness: {
        momentary: -13.2,
        short_term: -14.1,
        integrated: -14.6,
        true_peak: -0.6,
        lra: 5.2,
      },
      bgm: { state: "Stopped", position_sec: 0, duration_sec: 0 },
      yt: null,
    }),
    master_limiter_get_state: () => ({ enabled: true, ceiling: 0.89, threshold: 1, gr_db: -1.8 }),
    get_audio_session_stats: () => ({
      audio_api_fell_back: false,
      monitor: { fell_back: false },
      main_input_underrun: 0,
      vb_cable_underrun: 2,
    }),
    get_device_actual_latency_ms: () => 10.7,
    get_shortcut_bindings: () =>
      [
        ["NextSong", "CmdOrCtrl+Right"],
        ["PrevSong", "CmdOrCtrl+Left"],
        ["BreakLock", "F9"],
        ["BgmToggle", "F5"],
        ["MuteAll", "F12"],
        ["VolumeUp", "CmdOrCtrl+Up"],
        ["VolumeDown", "CmdOrCtrl+Down"],
        ["RehearsalToggle", "CmdOrCtrl+Shift+R"],
      ].map(([action, accelerator]) => ({ action, accelerator, enabled: true })),
    load_session_snapshot: () => null,
    auth_refresh_token_load: () => null,
    melodex_list: () => [],
    community_get_profile: () =>
      query.get("shot") === "onboarding" ? null : { user_id: "guest", display_name: "Guest" },
  };
  const ok = () => null;
  for (const name of [
    "set_channel_volume",
    "set_channel_mute",
    "set_rehearsal_mode",
    "set_oke_pitch_method",
    "set_effect_bypass",
    "melodex_clear_all",
    "setlist_load",
  ]) {
    answers[name] = ok;
  }
  const listeners = new Map();
  window.__vantor = Object.freeze({
    label: "main",
    invoke: async (cmd, args) => {
      const answer = answers[cmd];
      if (!answer) throw `Command ${cmd} not found`;
      return answer(args);
    },
    shell: async (plugin, op) => {
      if (plugin === "app" && op === "version") return "0.7.11";
      if (plugin === "updater" && op === "check" && query.get("shot") === "update")
        return {
          version: "0.7.12",
          currentVersion: "0.7.11",
          notes: "起動が速くなりました",
          date: "2026-12-28",
        };
      return null;
    },
    listen: (event, handler) => {
      listeners.set(event, handler);
      return () => listeners.delete(event);
    },
  });
  const click = (id) => document.querySelector(`[data-testid="${id}"]`)?.click();
  const steps =
    {
      "settings-audio": ["open-settings"],
      "settings-shortcuts": ["open-settings", "tab-shortcuts"],
      "settings-other": ["open-settings", "tab-other"],
      "settings-overlay": ["open-settings", "tab-overlay"],
      limiter: ["limiter-button"],
      account: ["account-button"],
      timecode: ["timecode-button"],
      chapters: ["timecode-button", "history-copy"],
    }[query.get("shot")] ?? [];
  window.addEventListener("load", () => {
    if (query.get("shot") === "exit") {
      setTimeout(() => listeners.get("window:main:close-requested")?.({ label: "main" }), 800);
    }
    steps.forEach((id, i) => {
      setTimeout(() => click(id), 600 + i * 300);
    });
    // ?scroll=N moves the settings body down by N pixels, to see what lies below the fold.
    const scroll = Number(query.get("scroll") ?? 0);
    setTimeout(
      () => {
        const body = document.querySelector('[data-testid="settings-dialog"] .overflow-y-auto');
        if (body) body.scrollTop = scroll;
      },
      600 + steps.length * 300 + 300,
    );
  });
})();
