import { defineTexts } from "@/shared/i18n";

/** The shortcuts tab and the M key's mode (namespace "settings"). */
export const shortcutTexts = defineTexts({
  ja: {
    settings: {
      shortcuts: {
        storedOnly:
          "ここで決めたキーは保存されますが、今のところプログラムはまだ反応しません。配信中の操作にはアプリ内のボタンと M キーを使ってください。",
        title: "グローバルショートカット",
        save: "保存",
        saved: "保存済み ✓",
        saveFailed: "保存できませんでした: {{message}}",
        acceleratorHintLine1: "欄をクリックしてキーを押すと設定されます。Backspace で消去します。",
        acceleratorHintLine2: "例: Ctrl+Right, Ctrl+Shift+M, F5",
        inAppTitle: "アプリ内ショートカット",
        actions: {
          NextSong: "次の曲",
          PrevSong: "前の曲",
          BreakLock: "ブレイクロック",
          BgmToggle: "BGM再生/停止",
          MuteAll: "全ミュート",
          VolumeUp: "音量アップ",
          VolumeDown: "音量ダウン",
          RehearsalToggle: "リハーサル切替",
        },
      },
      micMute: {
        title: "マイクミュート ショートカット",
        modeToggle: "トグル",
        modeToggleDesc: "押すたびに ON/OFF を切替 (= 一度押すとミュート、 もう一度押すと解除)",
        modeMomentary: "モーメンタリ",
        modeMomentaryDesc: "押している間だけミュート (= 離すと自動で解除)",
        modeOff: "無効",
        modeOffDesc: "ショートカットを完全にオフ (= M キー押下でも何も起きない)",
        footnote:
          "※ 入力フィールドにフォーカス中 / Ctrl・Alt・Meta との同時押しでは発火しません。\nMIC の M ボタン (= マウスクリック) はモードに関係なく常にトグル動作。",
      },
    },
  },
  en: {
    settings: {
      shortcuts: {
        storedOnly:
          "These keys are saved, but the program does not act on them yet. On air, use the buttons in the window and the M key.",
        title: "Global shortcuts",
        save: "Save",
        saved: "Saved ✓",
        saveFailed: "Could not save: {{message}}",
        acceleratorHintLine1: "Click a field and press the keys; Backspace clears it.",
        acceleratorHintLine2: "Examples: Ctrl+Right, Ctrl+Shift+M, F5",
        inAppTitle: "In-app shortcuts",
        actions: {
          NextSong: "Next song",
          PrevSong: "Previous song",
          BreakLock: "Break-lock",
          BgmToggle: "BGM play/pause",
          MuteAll: "Mute all",
          VolumeUp: "Volume up",
          VolumeDown: "Volume down",
          RehearsalToggle: "Toggle rehearsal",
        },
      },
      micMute: {
        title: "Mic mute shortcut",
        modeToggle: "Toggle",
        modeToggleDesc: "Each press flips ON/OFF (one press mutes, the next unmutes)",
        modeMomentary: "Momentary",
        modeMomentaryDesc: "Muted only while held (auto-unmutes on release)",
        modeOff: "Disabled",
        modeOffDesc: "Shortcut fully off (M key does nothing)",
        footnote:
          "* The shortcut won't fire while an input is focused or while Ctrl/Alt/Meta is held.\nThe M button of MIC (mouse click) always acts as a toggle.",
      },
    },
  },
  "zh-TW": {
    settings: {
      shortcuts: {
        storedOnly:
          "這裡設定的按鍵會被儲存，但程式目前還不會回應。直播時請使用視窗中的按鈕與 M 鍵。",
        title: "全域快捷鍵",
        save: "儲存",
        saved: "已儲存 ✓",
        saveFailed: "無法儲存：{{message}}",
        acceleratorHintLine1: "點擊欄位後按下按鍵即可設定；按 Backspace 清除。",
        acceleratorHintLine2: "例：Ctrl+Right, Ctrl+Shift+M, F5",
        inAppTitle: "應用程式內快捷鍵",
        actions: {
          NextSong: "下一首",
          PrevSong: "上一首",
          BreakLock: "間奏鎖",
          BgmToggle: "BGM 播放 / 暫停",
          MuteAll: "全部靜音",
          VolumeUp: "音量增加",
          VolumeDown: "音量降低",
          RehearsalToggle: "切換彩排",
        },
      },
      micMute: {
        title: "麥克風靜音快捷鍵",
        modeToggle: "切換",
        modeToggleDesc: "每按一次切換 ON/OFF（按一次靜音，再按一次解除）",
        modeMomentary: "按住",
        modeMomentaryDesc: "只在按住時靜音（放開自動解除）",
        modeOff: "停用",
        modeOffDesc: "完全關閉快捷鍵（按 M 鍵也不會有反應）",
        footnote:
          "※ 焦點在輸入欄位時，或同時按住 Ctrl／Alt／Meta 時不會觸發。\nMIC 的 M 按鈕（滑鼠點擊）不論模式都以切換方式動作。",
      },
    },
  },
  ko: {
    settings: {
      shortcuts: {
        storedOnly:
          "여기서 정한 키는 저장되지만 프로그램은 아직 반응하지 않습니다. 방송 중에는 창의 버튼과 M 키를 사용하세요.",
        title: "전역 단축키",
        save: "저장",
        saved: "저장됨 ✓",
        saveFailed: "저장하지 못했습니다: {{message}}",
        acceleratorHintLine1: "칸을 클릭하고 키를 누르면 설정됩니다. Backspace로 지웁니다.",
        acceleratorHintLine2: "예: Ctrl+Right, Ctrl+Shift+M, F5",
        inAppTitle: "앱 내 단축키",
        actions: {
          NextSong: "다음 곡",
          PrevSong: "이전 곡",
          BreakLock: "브레이크 락",
          BgmToggle: "BGM 재생/일시정지",
          MuteAll: "전체 음소거",
          VolumeUp: "음량 올림",
          VolumeDown: "음량 내림",
          RehearsalToggle: "리허설 전환",
        },
      },
      micMute: {
        title: "마이크 음소거 단축키",
        modeToggle: "토글",
        modeToggleDesc: "누를 때마다 ON/OFF 전환 (한 번 누르면 음소거, 다시 누르면 해제)",
        modeMomentary: "모멘터리",
        modeMomentaryDesc: "누르고 있는 동안만 음소거 (떼면 자동 해제)",
        modeOff: "사용 안 함",
        modeOffDesc: "단축키를 완전히 끔 (M 키를 눌러도 아무 일도 없음)",
        footnote:
          "※ 입력 필드에 포커스가 있거나 Ctrl·Alt·Meta를 함께 누르면 작동하지 않습니다.\nMIC의 M 버튼(마우스 클릭)은 모드와 관계없이 항상 토글로 동작합니다.",
      },
    },
  },
  id: {
    settings: {
      shortcuts: {
        storedOnly:
          "Tombol ini disimpan, tetapi program belum menanggapinya. Saat siaran, gunakan tombol di jendela dan tombol M.",
        title: "Pintasan global",
        save: "Simpan",
        saved: "Tersimpan ✓",
        saveFailed: "Tidak dapat menyimpan: {{message}}",
        acceleratorHintLine1: "Klik kolom lalu tekan tombolnya; Backspace menghapusnya.",
        acceleratorHintLine2: "Contoh: Ctrl+Right, Ctrl+Shift+M, F5",
        inAppTitle: "Pintasan dalam aplikasi",
        actions: {
          NextSong: "Lagu berikutnya",
          PrevSong: "Lagu sebelumnya",
          BreakLock: "Break-lock",
          BgmToggle: "BGM mainkan/jeda",
          MuteAll: "Bisukan semua",
          VolumeUp: "Volume naik",
          VolumeDown: "Volume turun",
          RehearsalToggle: "Toggle latihan",
        },
      },
      micMute: {
        title: "Pintasan bisukan mikrofon",
        modeToggle: "Toggle",
        modeToggleDesc:
          "Setiap tekan membalik ON/OFF (sekali tekan membisukan, berikutnya membunyikan)",
        modeMomentary: "Momentary",
        modeMomentaryDesc: "Bisu hanya saat ditahan (otomatis bunyi saat dilepas)",
        modeOff: "Nonaktif",
        modeOffDesc: "Pintasan mati sepenuhnya (tombol M tidak melakukan apa pun)",
        footnote:
          "* Pintasan tidak aktif saat kolom isian sedang fokus atau saat Ctrl/Alt/Meta ditahan.\nTombol M pada MIC (klik mouse) selalu berfungsi sebagai toggle.",
      },
    },
  },
  es: {
    settings: {
      shortcuts: {
        storedOnly:
          "Estas teclas se guardan, pero el programa aún no responde a ellas. En directo, usa los botones de la ventana y la tecla M.",
        title: "Atajos globales",
        save: "Guardar",
        saved: "Guardado ✓",
        saveFailed: "No se pudo guardar: {{message}}",
        acceleratorHintLine1: "Haz clic en un campo y pulsa las teclas; Retroceso lo borra.",
        acceleratorHintLine2: "Ejemplos: Ctrl+Right, Ctrl+Shift+M, F5",
        inAppTitle: "Atajos dentro de la aplicación",
        actions: {
          NextSong: "Canción siguiente",
          PrevSong: "Canción anterior",
          BreakLock: "Break-lock",
          BgmToggle: "BGM reproducir/pausar",
          MuteAll: "Silenciar todo",
          VolumeUp: "Subir volumen",
          VolumeDown: "Bajar volumen",
          RehearsalToggle: "Alternar ensayo",
        },
      },
      micMute: {
        title: "Atajo para silenciar el micrófono",
        modeToggle: "Alternar",
        modeToggleDesc: "Cada pulsación cambia ON/OFF (una silencia, la siguiente reactiva)",
        modeMomentary: "Momentáneo",
        modeMomentaryDesc: "Silenciado solo mientras se mantiene (se reactiva al soltar)",
        modeOff: "Desactivado",
        modeOffDesc: "Atajo totalmente apagado (la tecla M no hace nada)",
        footnote:
          "* El atajo no actúa mientras un campo tiene el foco ni con Ctrl/Alt/Meta pulsadas.\nEl botón M de MIC (clic) siempre alterna, sea cual sea el modo.",
      },
    },
  },
  de: {
    settings: {
      shortcuts: {
        storedOnly:
          "Diese Tasten werden gespeichert, das Programm reagiert aber noch nicht darauf. Im Stream nutze die Schaltflächen im Fenster und die Taste M.",
        title: "Globale Tastaturkürzel",
        save: "Speichern",
        saved: "Gespeichert ✓",
        saveFailed: "Speichern fehlgeschlagen: {{message}}",
        acceleratorHintLine1: "Feld anklicken und die Tasten drücken; die Rücktaste leert es.",
        acceleratorHintLine2: "Beispiele: Ctrl+Right, Ctrl+Shift+M, F5",
        inAppTitle: "Tastaturkürzel in der App",
        actions: {
          NextSong: "Nächster Song",
          PrevSong: "Vorheriger Song",
          BreakLock: "Break-Lock",
          BgmToggle: "BGM Play/Pause",
          MuteAll: "Alles stumm",
          VolumeUp: "Lauter",
          VolumeDown: "Leiser",
          RehearsalToggle: "Probe umschalten",
        },
      },
      micMute: {
        title: "Tastenkürzel Mikrofon stumm",
        modeToggle: "Umschalten",
        modeToggleDesc: "Jeder Druck schaltet EIN/AUS (einmal stumm, nochmal wieder an)",
        modeMomentary: "Momentan",
        modeMomentaryDesc: "Nur stumm, solange gedrückt (beim Loslassen wieder an)",
        modeOff: "Deaktiviert",
        modeOffDesc: "Kürzel ganz aus (die Taste M bewirkt nichts)",
        footnote:
          "* Das Kürzel greift nicht, solange ein Eingabefeld den Fokus hat oder Strg/Alt/Meta gedrückt ist.\nDie M-Taste bei MIC (Mausklick) schaltet immer um, unabhängig vom Modus.",
      },
    },
  },
  fr: {
    settings: {
      shortcuts: {
        storedOnly:
          "Ces touches sont enregistrées, mais le programme n’y réagit pas encore. En direct, utilisez les boutons de la fenêtre et la touche M.",
        title: "Raccourcis globaux",
        save: "Enregistrer",
        saved: "Enregistré ✓",
        saveFailed: "Enregistrement impossible : {{message}}",
        acceleratorHintLine1:
          "Cliquez sur un champ et appuyez sur les touches ; Retour arrière l’efface.",
        acceleratorHintLine2: "Exemples : Ctrl+Right, Ctrl+Shift+M, F5",
        inAppTitle: "Raccourcis dans l'application",
        actions: {
          NextSong: "Titre suivant",
          PrevSong: "Titre précédent",
          BreakLock: "Break-lock",
          BgmToggle: "BGM lecture/pause",
          MuteAll: "Tout muter",
          VolumeUp: "Volume +",
          VolumeDown: "Volume -",
          RehearsalToggle: "Basculer la répétition",
        },
      },
      micMute: {
        title: "Raccourci de coupure du micro",
        modeToggle: "Bascule",
        modeToggleDesc: "Chaque appui bascule ON/OFF (un appui coupe, le suivant rétablit)",
        modeMomentary: "Momentané",
        modeMomentaryDesc:
          "Coupé seulement tant que la touche est enfoncée (rétabli au relâchement)",
        modeOff: "Désactivé",
        modeOffDesc: "Raccourci entièrement désactivé (la touche M ne fait rien)",
        footnote:
          "* Le raccourci ne se déclenche pas quand un champ a le focus ni avec Ctrl/Alt/Meta enfoncée.\nLe bouton M de MIC (clic) bascule toujours, quel que soit le mode.",
      },
    },
  },
});
