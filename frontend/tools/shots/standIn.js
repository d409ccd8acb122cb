// A stand-in for the desktop shell, for screenshots of the connected states in a plain browser.
// It answers the commands the main window asks at start with plausible values; any other command
// is refused as the dispatcher refuses an unknown one. Query: ?lang=de&theme=dark&shot=settings-audio
// (&clipped=1 marks text that is cut off).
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
  const zam = (name, sub) => ({
    name,
    path: `/usr/lib/vst3/${name}.vst3`,
    vendor: "Unknown",
    category: "Audio Module",
    sub_categories: sub,
    format: "Vst3",
    has_dll: true,
  });
  localStorage.setItem(
    "vst3_plugin_cache",
    JSON.stringify([
      zam("ZaMaximX2", "Fx|Dynamics"),
      zam("ZamComp", "Fx|Dynamics"),
      zam("ZamCompX2", "Fx|Dynamics"),
      zam("ZamDelay", "Fx|Delay"),
      zam("ZamEQ2", "Fx|EQ"),
      zam("ZamGate", "Fx|Dynamics"),
      zam("ZamTube", "Fx|Distortion"),
      zam("ZamVerb", "Fx|Reverb"),
    ]),
  );
  if (query.get("shot") === "missing") {
    localStorage.setItem(
      "vantor.audio_prefs",
      JSON.stringify({ outputDevice: "OBS Cable", audioApi: "wasapi_shared" }),
    );
  }
  if (query.get("shot") === "settings-youtube-signed-in")
    localStorage.setItem("yt_logged_in", "true");
  if (!query.get("shot")?.startsWith("sign-in")) {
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
  // ?shot=library (and song-add): a library and a set list to look at.
  const withSongs = [
    "library",
    "song-friends",
    "song-add",
    "song-edit",
    "setlist-files",
    "focus-row",
    "focus-setlist-remove",
  ].includes(query.get("shot"));
  const song = (id, title, artist, extra = {}) => ({
    id,
    title,
    artist,
    genre: "jpop",
    era: "2020s",
    visibility: "public",
    tags: [],
    sing_count: 0,
    last_sung_at: null,
    is_favorite: false,
    oke_key_offset: null,
    local_file_path: null,
    youtube_url: null,
    lyrics_url: null,
    memo: "",
    credit: "",
    tonalis: null,
    shared_with: [],
    created_at: "2026-12-01T10:00:00Z",
    updated_at: "2026-12-01T10:00:00Z",
    ...extra,
  });
  const SONGS = [
    song("s1", "群青の空へ", "Haruka", { tags: ["バラード"], sing_count: 12, is_favorite: true }),
    song("s2", "Starlight Parade", "Mio", {
      local_file_path: "/music/starlight.wav",
      oke_key_offset: 2,
    }),
    song("s3", "さくら色の午後", "Ren", { tags: ["春", "ライブ"], sing_count: 3 }),
    song("s4", "Last Train Home", "Yuki", { youtube_url: "https://youtu.be/aaaaaaaaaaa" }),
  ];
  const entry = (i, s, key, played) => ({
    id: `e${i}`,
    title: s.title,
    artist: s.artist,
    bgm_path: null,
    bgm_loop_in: 0,
    bgm_loop_out: 0,
    bgm_bpm: 0,
    oke_path: null,
    key_offset: key,
    notes: "",
    played_at: null,
    is_played: played,
  });
  const SETLIST = {
    id: "instant",
    name: "セットリスト",
    entries: SONGS.map((s, i) => entry(i, s, [0, 2, -1, 0][i], i === 0)),
    current_index: 1,
    created_at: "2026-12-01T10:00:00Z",
    updated_at: "2026-12-01T10:00:00Z",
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
    yt_bridge_state: () => ({
      state: "stopped",
      current_time: 0,
      duration: 0,
      ad_showing: false,
      logged_in: null,
    }),
    overlay_list_templates: () => [
      "simple-white-a",
      "simple-white-b",
      "simple-black-a",
      "simple-black-b",
      "mini",
      "text-only",
      "label",
      "ranking",
      "kadomaru",
      "shirowaku",
      "neon",
      "aurora",
      "sakura",
    ],
    overlay_server_status: () => ({
      running: true,
      port: 37291,
      template: "simple-white-a",
      url: "http://127.0.0.1:37291/?template=simple-white-a",
    }),
    melodex_list: () => (withSongs ? SONGS : []),
    melodex_get_stats: () => ({ total_songs: withSongs ? SONGS.length : 0, genre_counts: [] }),
    setlist_load: () => (withSongs ? SETLIST : null),
    community_get_profile: () =>
      query.get("shot") === "onboarding" ? null : { user_id: "guest", display_name: "Guest" },
    // ?shot=song-friends: the song panel's friend picker, two friends and a request.
    community_list_friends: () =>
      query.get("shot") === "song-friends"
        ? [
            ["haruka_sings", "Haruka", "accepted", "pub-haruka"],
            ["mio.music", "ミオ", "accepted", "pub-mio"],
            ["ren", "Ren", "pending_received", null],
          ].map(([user, name, status, publicId]) => ({
            friend_user_id: user,
            friend_display_name: name,
            friend_avatar: "",
            status,
            created_at: "2026-01-01T00:00:00Z",
            updated_at: "2026-01-01T00:00:00Z",
            ...(publicId ? { friend_public_id: publicId } : {}),
          }))
        : [],
  };
  // The sign-in screens as a build with its service, both clients and the documents' pages has them.
  if (query.get("shot")?.startsWith("sign-in"))
    answers.online_settings = () => ({
      web_service_url: "https://service.example",
      terms_url: "https://service.example/terms",
      privacy_url: "https://service.example/privacy",
      youtube_api_url: "",
      google_ready: true,
      discord_ready: true,
    });
  if (query.get("shot") === "account-switch") {
    const saved = (n, handle, name) => ({
      public_id: `p${n}`,
      user_handle: handle,
      display_name: name,
      profile_image_url: null,
      added_at: "2026-12-01T00:00:00.000Z",
    });
    localStorage.setItem(
      "vantorstudio.accounts",
      JSON.stringify([saved(1, "mika_sings", "ミカ"), saved(2, "night_owl_live", "Night Owl")]),
    );
  }
  // ?shot=effects: every built-in effect present, with its default state.
  if (query.get("shot")?.startsWith("effects")) {
    const bands = [
      [80, "lowshelf", 0.71, 3],
      [250, "peak", 1, -2],
      [1000, "peak", 1, 0],
      [3000, "peak", 1, 4],
      [8000, "peak", 1, 0],
      [12000, "highshelf", 0.71, 2],
    ].map(([freq, filter_type, q, gain_db]) => ({ freq, filter_type, q, gain_db, enabled: true }));
    const centres = Array.from({ length: 16 }, (_, k) => Math.round(80 * 1.32 ** k));
    const states = {
      vcomp: {
        threshold_db: -24,
        ratio: 3,
        attack_ms: 8,
        release_ms: 150,
        char_punchy: true,
        input_peak: 0.5,
        gr_db: 14.5,
        output_peak: 0.4,
        limiter_active: true,
      },
      tessel_eq: {
        bands,
        bypass: false,
        output_gain_db: 0,
        auto_gain: true,
        auto_gain_db: -1.2,
        input_peak: 0.4,
        output_peak: 0.5,
      },
      quince_gate: {
        bypass: false,
        master_threshold_db: 0,
        reduction_db: 18,
        attack_ms: 5,
        release_ms: 80,
        sensitivity: 50,
        noise_mode: "adaptive",
        optimize_mode: "dialogue",
        band_centers: centres,
        profile_db: centres.map(() => -100),
        live_noise_db: centres.map((_, k) => -70 - k),
        band_gr_db: centres.map((_, k) => (k % 5) * 3),
        avg_gr_db: 6,
        input_peak: 0.3,
        output_peak: 0.2,
      },
      enhancer: {
        model: 1,
        wet: 65,
        compression: 30,
        input_peak: 0.3,
        output_peak: 0.4,
      },
      pitch_tune: {
        bypass: false,
        key: 2,
        scale: 1,
        scale_mask: 2774,
        retune_ms: 100,
        humanize: 0.25,
        mix: 1,
        engine: 0,
        detected_hz: 296,
        target_midi: 62,
        voiced: true,
      },
      velour_verb: {
        mode: "Plate",
        color: "Eighties",
        decay: 2.4,
        size: 0.6,
        mix: 0.8,
        pre_delay_ms: 20,
        diffusion: 0.75,
        bass_freq: 200,
        bass_mult: 1,
        high_freq: 4000,
        high_mult: 0.5,
        mod_rate: 0.5,
        mod_depth: 0.5,
        input_peak: 0.3,
        output_peak: 0.25,
      },
    };
    for (const [id, state] of Object.entries(states)) {
      answers[id === "velour_verb" ? "velour_verb_in_send" : `${id}_in_chain`] = () => true;
      answers[`${id}_get_state`] = () => state;
      answers[`${id}_set_params`] = () => null;
    }
    answers.tessel_eq_set_global = () => null;
    answers.tessel_eq_list_presets = () => [{ name: "オススメ1 標準ボーカル" }];
    answers.quince_gate_list_presets = () => [];
  }
  const slot = (index, name, format, extra = {}) => ({
    index,
    format,
    name,
    bypassed: false,
    has_editor: format !== "Built-in",
    is_vcomp: name === "VComp",
    is_tessel_eq: false,
    is_quince_gate: false,
    is_pitch_tune: false,
    is_enhancer: false,
    path: format === "Built-in" ? `builtin:${name.toLowerCase()}` : `/usr/lib/vst3/${name}.vst3`,
    ...extra,
  });
  // The effect shots have all five built-in insert effects in the chain, the others one beside plug-ins.
  const builtIns = [
    ["QuinceGate", "quince_gate"],
    ["Tessel EQ", "tessel_eq"],
    ["VComp", "vcomp"],
    ["Enhancer", "enhancer"],
    ["PitchTune", "pitch_tune"],
  ];
  const chains = {
    insert: query.get("shot")?.startsWith("effects")
      ? [
          ...builtIns.map(([name, id], i) => slot(i, name, "Built-in", { path: `builtin:${id}` })),
          slot(5, "ZamComp", "VST3"),
        ]
      : [
          slot(0, "VComp", "Built-in"),
          slot(1, "ZamComp", "VST3"),
          slot(2, "ZamEQ2", "VST3", { bypassed: true }),
        ],
    send1: [],
    send2: [slot(0, "ZamVerb", "VST3")],
  };
  const labels = (side) => chains[side].map((s) => `[${s.format}] ${s.name}`);
  Object.assign(answers, {
    get_effect_chain_info: () => chains.insert,
    get_effect_chain_status: () => labels("insert"),
    get_send_chain_info: () => chains.send1,
    get_send_chain_status: () => labels("send1"),
    get_send2_chain_info: () => chains.send2,
    get_send2_chain_status: () => labels("send2"),
    collabo_get_state: () => ({
      loaded: true,
      enabled: true,
      bridge_name: "Ensemble Bridge",
      bridge_path: "/usr/lib/vst3/Ensemble Bridge.vst3",
      out_bus_names: ["Main", "Member 1", "Member 2", "Member 3"],
      member_count: 3,
      send_vocal: 1,
      send_oke: 0.8,
      member_gain: [1, 1.2, 0.6, 1, 1, 1, 1],
      member_mute: [false, false, true, false, false, false, false],
      send_rms: level(0.8, 0.3),
      member_rms: [level(0.6, 0.25), level(1.3, 0.2), 0, 0, 0, 0, 0],
    }),
  });
  const ok = () => null;
  for (const name of [
    "set_channel_volume",
    "set_channel_mute",
    "set_rehearsal_mode",
    "set_oke_pitch_method",
    "set_effect_bypass",
    "melodex_clear_all",
    "overlay_set_template",
    "overlay_set_theme",
    "overlay_set_preferred_port",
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
  // An effect's slot in the row opens its panel from its name.
  const click = (id) =>
    (
      document.querySelector(`[data-testid="${id}"] [data-testid="slot-name"]`) ??
      document.querySelector(`[data-testid="${id}"]`)
    )?.click();
  const steps =
    {
      "settings-audio": ["open-settings"],
      "settings-shortcuts": ["open-settings", "tab-shortcuts"],
      "settings-other": ["open-settings", "tab-other"],
      "settings-overlay": ["open-settings", "tab-overlay"],
      "settings-overlay-details": ["open-settings", "tab-overlay", "overlay-details-toggle"],
      "settings-youtube": ["open-settings", "tab-youtube"],
      "settings-youtube-signed-in": ["open-settings", "tab-youtube"],
      limiter: ["limiter-button"],
      account: ["account-button"],
      "account-switch": ["account-button"],
      "account-report": ["account-button", "menu-report"],
      normalizer: ["tool-normalizer"],
      leveler: ["tool-leveler"],
      "effects-eq": ["effect-tessel_eq"],
      "effects-gate": ["effect-quince_gate"],
      "effects-vcomp": ["effect-vcomp"],
      "effects-pitch": ["effect-pitch_tune"],
      "effects-reverb": ["send1-slot"],
      effects: [
        "effect-quince_gate",
        "effect-tessel_eq",
        "effect-vcomp",
        "effect-enhancer",
        "effect-pitch_tune",
        "send1-slot",
      ],
      timecode: ["timecode-button"],
      plugins: ["plugin-add"],
      "plugins-send1": ["send1-plugin-choose"],
      collabo: ["collabo-open"],
      mypage: ["account-button", "menu-myPage"],
      report: ["account-button", "menu-report", "report-choice-bug", "report-choice-voice"],
      "song-add": ["song-add"],
      "song-edit": ["edit-song"],
      "song-friends": ["friend-button"],
      "sign-in-login": ["login-open"],
      "sign-in-signup": ["signup-open"],
      "song-import": ["account-button", "menu-import"],
      "setlist-files": ["setlist-save-load-toggle"],
      "tools-menu": ["tools-add"],
      logout: ["account-button", "menu-logout"],
      chapters: ["timecode-button", "history-copy"],
    }[query.get("shot")] ?? [];
  // ?shot=focus-*: where the keyboard's ring is drawn, light and dark.
  const focusTarget = {
    "focus-header": "open-settings",
    "focus-row": "edit-song",
    "focus-tab": "tab-shortcuts",
    "focus-setlist-remove": "setlist-remove",
  }[query.get("shot")];
  if (focusTarget) steps.push(...(query.get("shot") === "focus-tab" ? ["open-settings"] : []));
  window.addEventListener("load", () => {
    if (focusTarget) {
      setTimeout(
        () => document.querySelector(`[data-testid="${focusTarget}"]`)?.focus(),
        600 + steps.length * 300 + 200,
      );
    }
    if (query.get("shot") === "exit") {
      setTimeout(() => listeners.get("window:main:close-requested")?.({ label: "main" }), 800);
    }
    steps.forEach((id, i) => {
      setTimeout(() => click(id), 600 + i * 300);
    });
    // ?clipped=1 outlines each box whose content runs past its hidden overflow: in red when no title
    // shows it whole, in dashed orange when one does, which only a user's own names may rely on.
    if (query.get("clipped")) {
      setTimeout(
        () => {
          for (const el of document.querySelectorAll("body *")) {
            const style = getComputedStyle(el);
            const wide = style.overflowX !== "visible" && el.scrollWidth > el.clientWidth + 1;
            const hidesBelow = style.overflowY === "hidden" || style.overflowY === "clip";
            if (!wide && !(hidesBelow && el.scrollHeight > el.clientHeight + 1)) continue;
            el.style.outline = el.title ? "2px dashed orange" : "2px solid red";
          }
        },
        600 + steps.length * 300 + 600,
      );
    }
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
