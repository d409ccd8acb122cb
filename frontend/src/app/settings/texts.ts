import { defineTexts } from "@/shared/i18n";

/** The settings dialog's frame, the other tab and the pin switch (namespace "settings"). */
export const settingsDialogTexts = defineTexts({
  ja: {
    settings: {
      header: {
        title: "設定",
        close: "閉じる",
      },
      tabs: {
        audio: "オーディオ",
        overlay: "OBSオーバーレイ",
        shortcuts: "ショートカット",
        other: "その他",
      },
      other: {
        languageSection: "表示言語",
        themeSection: "テーマ",
        themeLight: "ライト",
        themeDark: "ダーク",
        themeDescription: "アプリの配色を選択します。",
        themeNote:
          "一部の画面はまだ調整中の場合があります。見えづらい箇所があれば「報告」から教えてください。",
      },
      language: {
        currentLabel: "現在の言語",
        description: "アプリの表示言語を切り替えます。 選択は次回起動時にも保存されます。",
        note: "サーバーから受信したお知らせや、 ユーザーが入力した曲名・タグなどはこの設定の影響を受けません。 一部の文言はまだ翻訳が間に合っていない場合があります。",
      },
      ytPin: {
        title: "YouTube ウィンドウを常時最前面で開く",
        desc: "ON: 配信中に他アプリ (OBS / コメビュ等) を触っても YT が裏に回らず歌唱表示が見える状態を保ちます。\nOFF: 通常ウィンドウとして開きます (= 他アプリを前面に重ねたい場合)。\n設定は {{boldStart}}次に YT を開いたとき{{boldEnd}} から有効になります。",
      },
    },
  },
  en: {
    settings: {
      header: {
        title: "Settings",
        close: "Close",
      },
      tabs: {
        audio: "Audio",
        overlay: "OBS Overlay",
        shortcuts: "Shortcuts",
        other: "Other",
      },
      other: {
        languageSection: "Display language",
        themeSection: "Theme",
        themeLight: "Light",
        themeDark: "Dark",
        themeDescription: "Pick the app color scheme.",
        themeNote:
          "Some screens may still be getting their final colours. If anything is hard to read, tell us through “Report” in the account menu.",
      },
      language: {
        currentLabel: "Current language",
        description: "Switch the app's display language. Your selection persists across sessions.",
        note: "Server-sent notifications and content you enter (song titles, tags, etc.) are not affected by this setting. Some strings may not be fully translated yet.",
      },
      ytPin: {
        title: "Open the YouTube window always-on-top",
        desc: "ON: the YouTube window stays on top so it remains visible even when you click OBS or chat-viewer apps during streaming.\nOFF: opens as a normal window (lets you stack other apps on top).\nThe setting takes effect {{boldStart}}the next time you open YouTube{{boldEnd}}.",
      },
    },
  },
  "zh-TW": {
    settings: {
      header: {
        title: "設定",
        close: "關閉",
      },
      tabs: {
        audio: "音訊",
        overlay: "OBS 覆蓋",
        shortcuts: "快捷鍵",
        other: "其他",
      },
      other: {
        languageSection: "顯示語言",
        themeSection: "主題",
        themeLight: "亮色",
        themeDark: "暗色",
        themeDescription: "選擇應用程式的配色。",
        themeNote: "部分畫面可能仍在調整中。若有不易閱讀之處，請透過「回報」告訴我們。",
      },
      language: {
        currentLabel: "目前語言",
        description: "切換應用程式的顯示語言。選擇會保留到下次啟動。",
        note: "伺服器傳來的通知，以及你輸入的歌名、標籤等內容不受此設定影響。部分文字可能尚未翻譯完成。",
      },
      ytPin: {
        title: "以最上層顯示開啟 YouTube 視窗",
        desc: "ON：直播中即使操作其他應用程式（OBS／留言檢視器等），YT 也不會被蓋住，能一直看到歌唱畫面。\nOFF：以一般視窗開啟（想讓其他應用程式疊在上方時）。\n設定會從 {{boldStart}}下次開啟 YT 時{{boldEnd}} 起生效。",
      },
    },
  },
  ko: {
    settings: {
      header: {
        title: "설정",
        close: "닫기",
      },
      tabs: {
        audio: "오디오",
        overlay: "OBS 오버레이",
        shortcuts: "단축키",
        other: "기타",
      },
      other: {
        languageSection: "표시 언어",
        themeSection: "테마",
        themeLight: "라이트",
        themeDark: "다크",
        themeDescription: "앱의 색 구성을 선택합니다.",
        themeNote:
          "일부 화면은 아직 조정 중일 수 있습니다. 보기 어려운 곳이 있으면 「신고」로 알려 주세요.",
      },
      language: {
        currentLabel: "현재 언어",
        description: "앱의 표시 언어를 바꿉니다. 선택은 다음 실행 때도 유지됩니다.",
        note: "서버에서 받은 알림이나 사용자가 입력한 곡명·태그 등은 이 설정의 영향을 받지 않습니다. 일부 문구는 아직 번역되지 않았을 수 있습니다.",
      },
      ytPin: {
        title: "YouTube 창을 항상 위에 열기",
        desc: "ON: 방송 중 다른 앱(OBS／채팅 뷰어 등)을 만져도 YT가 뒤로 가지 않아 노래 화면이 계속 보입니다.\nOFF: 일반 창으로 엽니다 (다른 앱을 위에 겹치고 싶을 때).\n설정은 {{boldStart}}다음에 YT를 열 때{{boldEnd}}부터 적용됩니다.",
      },
    },
  },
  id: {
    settings: {
      header: {
        title: "Pengaturan",
        close: "Tutup",
      },
      tabs: {
        audio: "Audio",
        overlay: "OBS Overlay",
        shortcuts: "Pintasan",
        other: "Lainnya",
      },
      other: {
        languageSection: "Bahasa tampilan",
        themeSection: "Tema",
        themeLight: "Terang",
        themeDark: "Gelap",
        themeDescription: "Pilih skema warna aplikasi.",
        themeNote:
          'Beberapa layar mungkin masih disesuaikan. Jika ada bagian yang sulit dibaca, beri tahu kami lewat "Laporkan".',
      },
      language: {
        currentLabel: "Bahasa saat ini",
        description:
          "Ganti bahasa tampilan aplikasi. Pilihan Anda tetap tersimpan di sesi berikutnya.",
        note: "Pemberitahuan dari server dan isi yang Anda masukkan (judul lagu, tag, dll.) tidak terpengaruh pengaturan ini. Sebagian teks mungkin belum selesai diterjemahkan.",
      },
      ytPin: {
        title: "Buka jendela YouTube selalu di atas",
        desc: "ON: jendela YouTube tetap di atas sehingga terlihat walau Anda mengklik OBS atau aplikasi komentar saat siaran.\nOFF: dibuka sebagai jendela biasa (agar aplikasi lain bisa ditumpuk di atasnya).\nPengaturan berlaku {{boldStart}}saat YouTube dibuka berikutnya{{boldEnd}}.",
      },
    },
  },
  es: {
    settings: {
      header: {
        title: "Configuración",
        close: "Cerrar",
      },
      tabs: {
        audio: "Audio",
        overlay: "OBS Overlay",
        shortcuts: "Atajos",
        other: "Otros",
      },
      other: {
        languageSection: "Idioma de visualización",
        themeSection: "Tema",
        themeLight: "Claro",
        themeDark: "Oscuro",
        themeDescription: "Elige la combinación de colores de la aplicación.",
        themeNote:
          "Algunas pantallas aún se están ajustando. Si algo se lee mal, avísanos desde «Informar».",
      },
      language: {
        currentLabel: "Idioma actual",
        description: "Cambia el idioma de la aplicación. Tu elección se mantiene entre sesiones.",
        note: "Los avisos enviados por el servidor y el contenido que escribes (títulos, etiquetas, etc.) no se ven afectados por este ajuste. Puede que algunos textos aún no estén traducidos.",
      },
      ytPin: {
        title: "Abrir la ventana de YouTube siempre encima",
        desc: "ON: la ventana de YouTube queda encima y sigue visible aunque hagas clic en OBS o en el lector de chat durante el directo.\nOFF: se abre como ventana normal (para poner otras aplicaciones encima).\nEl ajuste se aplica {{boldStart}}la próxima vez que abras YouTube{{boldEnd}}.",
      },
    },
  },
  de: {
    settings: {
      header: {
        title: "Einstellungen",
        close: "Schließen",
      },
      tabs: {
        audio: "Audio",
        overlay: "OBS Overlay",
        shortcuts: "Tastaturkürzel",
        other: "Sonstiges",
      },
      other: {
        languageSection: "Anzeigesprache",
        themeSection: "Design",
        themeLight: "Hell",
        themeDark: "Dunkel",
        themeDescription: "Wähle das Farbschema der App.",
        themeNote:
          "Manche Bildschirme werden noch angepasst. Ist etwas schlecht lesbar, sag es uns über „Melden“.",
      },
      language: {
        currentLabel: "Aktuelle Sprache",
        description:
          "Wechsle die Anzeigesprache der App. Deine Auswahl bleibt für die nächsten Starts erhalten.",
        note: "Vom Server gesendete Hinweise und deine Eingaben (Songtitel, Tags usw.) sind von dieser Einstellung nicht betroffen. Manche Texte sind eventuell noch nicht übersetzt.",
      },
      ytPin: {
        title: "YouTube-Fenster immer im Vordergrund öffnen",
        desc: "EIN: Das YouTube-Fenster bleibt oben und sichtbar, auch wenn du während des Streams OBS oder den Chat-Viewer anklickst.\nAUS: Öffnet als normales Fenster (andere Apps lassen sich darüberlegen).\nDie Einstellung gilt {{boldStart}}beim nächsten Öffnen von YouTube{{boldEnd}}.",
      },
    },
  },
  fr: {
    settings: {
      header: {
        title: "Paramètres",
        close: "Fermer",
      },
      tabs: {
        audio: "Audio",
        overlay: "OBS Overlay",
        shortcuts: "Raccourcis",
        other: "Autres",
      },
      other: {
        languageSection: "Langue d'affichage",
        themeSection: "Thème",
        themeLight: "Clair",
        themeDark: "Sombre",
        themeDescription: "Choisissez les couleurs de l'application.",
        themeNote:
          "Certains écrans sont encore en cours d'ajustement. Si quelque chose est difficile à lire, dites-le-nous via « Signaler ».",
      },
      language: {
        currentLabel: "Langue actuelle",
        description:
          "Change la langue d'affichage de l'application. Votre choix est conservé d'une session à l'autre.",
        note: "Les avis envoyés par le serveur et ce que vous saisissez (titres, tags, etc.) ne sont pas concernés par ce réglage. Certains textes ne sont peut-être pas encore traduits.",
      },
      ytPin: {
        title: "Ouvrir la fenêtre YouTube toujours au premier plan",
        desc: "ON : la fenêtre YouTube reste au premier plan et visible même quand vous cliquez sur OBS ou le lecteur de chat pendant le live.\nOFF : elle s'ouvre comme une fenêtre normale (pour placer d'autres applications par-dessus).\nLe réglage s'applique {{boldStart}}à la prochaine ouverture de YouTube{{boldEnd}}.",
      },
    },
  },
});
