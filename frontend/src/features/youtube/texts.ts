import { defineTexts } from "@/shared/i18n";

/** The YouTube tab of the settings dialog and the titles of its account windows (namespace "settings"). */
export const youtubeTabTexts = defineTexts({
  ja: {
    settings: {
      youtube: {
        title: "YouTube 連携",
        intro:
          "チャンネル連携 (= LIVE トグルでアーカイブの 0:00 基準を取得) と プレイヤー連携 (= セットリストの YouTube 曲を再生) は {{boldStart}}別々の仕組み{{boldEnd}} で動きます。下の 2 つをそれぞれ有効にしてください。",
        channelLink: {
          title: "チャンネル連携 (LIVE 用)",
          active: "有効",
          expired: "切れています",
          desc: "LIVE トグル ON 時に YouTube 配信中の動画を検知し、アーカイブの 0:00 基準 (= actualStartTime) を取得します。{{boldStart}}配信用がブランドアカウントの場合{{boldEnd}}は、ログイン (Gmail) とは別に下からその配信チャンネルを連携してください (ログインアカウントは変わりません)。",
          expiredHint:
            "チャンネル連携が切れています（トークン失効/取消）。下から再連携してください。",
          guestHint:
            "ゲストモードでは利用できません。 Google または Discord でログインしてから再度この画面を開いてください。",
          fetchFailedTitle: "チャンネル連携が切れています",
          fetchFailedHint:
            "連携トークンが失効/取消されています（チャンネル情報を取得できません）。再連携してください。",
          linking: "連携中…",
          relink: "再連携する",
          unlink: "連携を解除",
          linked: "連携チャンネル: {{name}}",
          explicitDesc:
            "ライブ配信を開始したら、VANTOR の LIVE モードが使えるようになります。LIVE モードではタイムスタンプの記録が自動的に行われます。",
          changeChannel: "別のチャンネルに変更",
          detected: "検知対象: {{name}}",
          detectedSub: "ログインアカウント ({{email}}) のチャンネル",
          fallbackHint:
            "配信用が{{boldStart}}別チャンネル（ブランドアカウント）{{boldEnd}}の場合は、下からその配信チャンネルを連携してください。",
          linkBrand: "配信チャンネルを連携（ブランドアカウント等）",
          notLinkedDesc:
            "配信チャンネルが未連携です。Google 追加同意でアカウント / チャンネルを選択してください。",
          linkBroadcast: "配信チャンネルを連携",
          channelLoading: "チャンネル確認中…",
          channelFetchFailed: "(チャンネル取得失敗 — 再連携してください)",
        },
        loginWindowTitle: "YouTube ログイン — VANTOR",
        logoutWindowTitle: "YouTube ログアウト",
        playback: {
          title: "プレイヤー連携",
          active: "有効",
          desc: "セットリストの YouTube リンクを再生するための WebView ログインです。ご自身の YouTube ログイン状態がそのまま反映されます。",
          loggedIn: "ログイン済み",
          closeLoginWindow: "ログイン窓を閉じる",
          closeLoginWindowTooltip: "ログイン用ウィンドウを閉じる",
          logout: "ログアウト",
          activeNote: "ログイン中のアカウントの状態でセットリストの曲を再生できます",
          loginWinOpenDescLine1: "別ウィンドウで Google ログインを進めてください。",
          loginWinOpenDescLine2: "完了したら下のボタンを押してください。",
          loginComplete: "ログイン完了",
          cancel: "キャンセル",
          notLoggedIn: "未ログイン — YouTubeリンクの曲は広告付きで再生されます",
          loginWithGoogle: "Google アカウントでログイン",
          howItWorksTitle: "仕組み",
          howItWorks: {
            list1:
              "セットリストの曲に YouTube リンクが設定されていると、別ウィンドウで YouTube を開いて再生します",
            list2: "ログイン状態はアプリの WebView 内に保存されます",
            list3: "広告の有無は、ログイン中の YouTube アカウントの状態に従います",
            list4: "ローカルファイルが設定されている場合はローカル再生が優先されます",
          },
        },
      },
    },
  },
  en: {
    settings: {
      youtube: {
        title: "YouTube integrations",
        intro:
          "Channel linking (= LIVE toggle reads the archive's 0:00 reference) and Playback linking (= plays YouTube setlist tracks) are {{boldStart}}separate mechanisms{{boldEnd}}. Enable both below as needed.",
        channelLink: {
          title: "Channel link (for LIVE)",
          active: "Active",
          expired: "Disconnected",
          desc: "When LIVE is toggled on, VANTOR detects your active YouTube broadcast and reads the archive's 0:00 reference (= actualStartTime). {{boldStart}}If you stream from a brand account{{boldEnd}}, link that broadcast channel below in addition to your sign-in (Gmail) — your sign-in account stays the same.",
          expiredHint: "The channel link has expired (token revoked / expired). Re-link below.",
          guestHint:
            "Not available in guest mode. Sign in with Google or Discord and re-open this page.",
          fetchFailedTitle: "Channel link disconnected",
          fetchFailedHint:
            "The link token is revoked / expired (channel info cannot be fetched). Please re-link.",
          linking: "Linking…",
          relink: "Re-link",
          unlink: "Unlink",
          linked: "Linked channel: {{name}}",
          explicitDesc:
            "Once you go live, VANTOR's LIVE mode becomes usable. LIVE mode records timestamps automatically.",
          changeChannel: "Change to a different channel",
          detected: "Detection target: {{name}}",
          detectedSub: "Channel of the sign-in account ({{email}})",
          fallbackHint:
            "If your broadcast is on a {{boldStart}}different channel (brand account){{boldEnd}}, link that channel below.",
          linkBrand: "Link broadcast channel (brand account, etc.)",
          notLinkedDesc:
            "No broadcast channel is linked. Use Google additional-consent to pick an account / channel.",
          linkBroadcast: "Link broadcast channel",
          channelLoading: "Checking channel…",
          channelFetchFailed: "(channel fetch failed — please re-link)",
        },
        loginWindowTitle: "YouTube Sign-in — VANTOR",
        logoutWindowTitle: "YouTube Sign-out",
        playback: {
          title: "Playback link",
          active: "Active",
          desc: "WebView sign-in for playing YouTube links from the setlist. Reflects your YouTube sign-in state as-is.",
          loggedIn: "Signed in",
          closeLoginWindow: "Close sign-in window",
          closeLoginWindowTooltip: "Close the sign-in window",
          logout: "Sign out",
          activeNote: "Plays setlist tracks under the signed-in account.",
          loginWinOpenDescLine1: "Sign in with Google in the separate window.",
          loginWinOpenDescLine2: "Press the button below once done.",
          loginComplete: "Sign-in complete",
          cancel: "Cancel",
          notLoggedIn: "Not signed in — YouTube-link tracks play with ads",
          loginWithGoogle: "Sign in with a Google account",
          howItWorksTitle: "How it works",
          howItWorks: {
            list1:
              "If a setlist track has a YouTube link, VANTOR opens a separate window to play it",
            list2: "Sign-in state is kept inside the app's WebView",
            list3: "Ads depend on the signed-in YouTube account's status",
            list4: "If a local file is configured, local playback takes priority",
          },
        },
      },
    },
  },
  "zh-TW": {
    settings: {
      youtube: {
        title: "YouTube 整合",
        intro:
          "頻道連結 (= 以 LIVE 開關取得存檔的 0:00 基準) 與播放連結 (= 播放歌單中的 YouTube 歌曲) 是 {{boldStart}}各自獨立的機制{{boldEnd}}。請視需要分別啟用下方兩項。",
        channelLink: {
          title: "頻道連結（LIVE 用）",
          active: "有效",
          expired: "已中斷",
          desc: "開啟 LIVE 時會偵測 YouTube 直播中的影片，並取得存檔的 0:00 基準（= actualStartTime）。{{boldStart}}若直播用的是品牌帳號{{boldEnd}}，請在登入（Gmail）之外，從下方連結該直播頻道（登入帳號不會改變）。",
          expiredHint: "頻道連結已中斷（權杖失效／撤銷）。請從下方重新連結。",
          guestHint: "訪客模式無法使用。請以 Google 或 Discord 登入後再開啟此畫面。",
          fetchFailedTitle: "頻道連結已中斷",
          fetchFailedHint: "連結權杖已失效／撤銷（無法取得頻道資訊）。請重新連結。",
          linking: "連結中…",
          relink: "重新連結",
          unlink: "解除連結",
          linked: "連結頻道：{{name}}",
          explicitDesc: "開始直播後即可使用 VANTOR 的 LIVE 模式。LIVE 模式會自動記錄時間戳記。",
          changeChannel: "改用其他頻道",
          detected: "偵測對象：{{name}}",
          detectedSub: "登入帳號（{{email}}）的頻道",
          fallbackHint:
            "若直播在{{boldStart}}其他頻道（品牌帳號）{{boldEnd}}，請從下方連結該頻道。",
          linkBrand: "連結直播頻道（品牌帳號等）",
          notLinkedDesc: "尚未連結直播頻道。請透過 Google 追加同意選擇帳號／頻道。",
          linkBroadcast: "連結直播頻道",
          channelLoading: "確認頻道中…",
          channelFetchFailed: "（無法取得頻道 — 請重新連結）",
        },
        loginWindowTitle: "YouTube 登入 — VANTOR",
        logoutWindowTitle: "YouTube 登出",
        playback: {
          title: "播放連結",
          active: "已啟用",
          desc: "用於播放歌單中 YouTube 連結的 WebView 登入。會直接反映您的 YouTube 登入狀態。",
          loggedIn: "已登入",
          closeLoginWindow: "關閉登入視窗",
          closeLoginWindowTooltip: "關閉登入用的視窗",
          logout: "登出",
          activeNote: "以已登入帳號的狀態播放歌單中的歌曲",
          loginWinOpenDescLine1: "請在另一個視窗中完成 Google 登入。",
          loginWinOpenDescLine2: "完成後請按下方按鈕。",
          loginComplete: "登入完成",
          cancel: "取消",
          notLoggedIn: "未登入 — YouTube 連結的歌曲會附帶廣告播放",
          loginWithGoogle: "以 Google 帳號登入",
          howItWorksTitle: "運作方式",
          howItWorks: {
            list1: "歌單中的歌曲設有 YouTube 連結時，會在另一個視窗開啟 YouTube 播放",
            list2: "登入狀態保存在應用程式的 WebView 內",
            list3: "是否出現廣告取決於已登入 YouTube 帳號的狀態",
            list4: "若已設定本機檔案，則優先播放本機檔案",
          },
        },
      },
    },
  },
  ko: {
    settings: {
      youtube: {
        title: "YouTube 연동",
        intro:
          "채널 연동 (= LIVE 토글로 아카이브의 0:00 기준을 가져옴)과 플레이어 연동 (= 세트리스트의 YouTube 곡 재생)은 {{boldStart}}서로 다른 방식{{boldEnd}}으로 동작합니다. 아래 두 가지를 각각 활성화하세요.",
        channelLink: {
          title: "채널 연동 (LIVE용)",
          active: "사용 중",
          expired: "끊김",
          desc: "LIVE를 켜면 YouTube에서 방송 중인 영상을 감지해 아카이브의 0:00 기준(= actualStartTime)을 가져옵니다. {{boldStart}}방송용이 브랜드 계정이라면{{boldEnd}} 로그인(Gmail)과 별도로 아래에서 그 방송 채널을 연동해 주세요(로그인 계정은 바뀌지 않습니다).",
          expiredHint: "채널 연동이 끊겼습니다(토큰 만료/취소). 아래에서 다시 연동해 주세요.",
          guestHint:
            "게스트 모드에서는 사용할 수 없습니다. Google 또는 Discord로 로그인한 뒤 이 화면을 다시 열어 주세요.",
          fetchFailedTitle: "채널 연동이 끊겼습니다",
          fetchFailedHint:
            "연동 토큰이 만료/취소되었습니다(채널 정보를 가져올 수 없습니다). 다시 연동해 주세요.",
          linking: "연동 중…",
          relink: "다시 연동",
          unlink: "연동 해제",
          linked: "연동 채널: {{name}}",
          explicitDesc:
            "라이브 방송을 시작하면 VANTOR의 LIVE 모드를 쓸 수 있습니다. LIVE 모드에서는 타임스탬프가 자동으로 기록됩니다.",
          changeChannel: "다른 채널로 변경",
          detected: "감지 대상: {{name}}",
          detectedSub: "로그인 계정({{email}})의 채널",
          fallbackHint:
            "방송이 {{boldStart}}다른 채널(브랜드 계정){{boldEnd}}에 있다면 아래에서 그 채널을 연동해 주세요.",
          linkBrand: "방송 채널 연동(브랜드 계정 등)",
          notLinkedDesc:
            "방송 채널이 연동되지 않았습니다. Google 추가 동의로 계정/채널을 선택해 주세요.",
          linkBroadcast: "방송 채널 연동",
          channelLoading: "채널 확인 중…",
          channelFetchFailed: "(채널을 가져오지 못했습니다 — 다시 연동해 주세요)",
        },
        loginWindowTitle: "YouTube 로그인 — VANTOR",
        logoutWindowTitle: "YouTube 로그아웃",
        playback: {
          title: "재생 연결",
          active: "활성",
          desc: "세트리스트의 YouTube 링크를 재생하기 위한 WebView 로그인입니다. 본인의 YouTube 로그인 상태가 그대로 반영됩니다.",
          loggedIn: "로그인됨",
          closeLoginWindow: "로그인 창 닫기",
          closeLoginWindowTooltip: "로그인용 창을 닫습니다",
          logout: "로그아웃",
          activeNote: "로그인한 계정 상태로 세트리스트의 곡을 재생할 수 있습니다",
          loginWinOpenDescLine1: "별도 창에서 Google 로그인을 진행하세요.",
          loginWinOpenDescLine2: "완료되면 아래 버튼을 누르세요.",
          loginComplete: "로그인 완료",
          cancel: "취소",
          notLoggedIn: "로그인 안 됨 — YouTube 링크 곡은 광고와 함께 재생됩니다",
          loginWithGoogle: "Google 계정으로 로그인",
          howItWorksTitle: "작동 방식",
          howItWorks: {
            list1: "세트리스트 곡에 YouTube 링크가 있으면 별도 창에서 YouTube를 열어 재생합니다",
            list2: "로그인 상태는 앱의 WebView 안에 저장됩니다",
            list3: "광고 여부는 로그인한 YouTube 계정의 상태를 따릅니다",
            list4: "로컬 파일이 설정되어 있으면 로컬 재생이 우선합니다",
          },
        },
      },
    },
  },
  id: {
    settings: {
      youtube: {
        title: "Integrasi YouTube",
        intro:
          "Penautan kanal (= tombol LIVE membaca titik 0:00 arsip) dan penautan playback (= memutar lagu YouTube di setlist) adalah {{boldStart}}mekanisme terpisah{{boldEnd}}. Aktifkan keduanya di bawah sesuai kebutuhan.",
        channelLink: {
          title: "Penautan kanal (untuk LIVE)",
          active: "Aktif",
          expired: "Terputus",
          desc: "Saat LIVE dinyalakan, VANTOR mendeteksi siaran YouTube yang sedang berjalan dan membaca acuan 0:00 arsipnya (= actualStartTime). {{boldStart}}Jika Anda bersiaran dari akun brand{{boldEnd}}, tautkan kanal siaran itu di bawah selain akun masuk (Gmail) — akun masuk Anda tetap sama.",
          expiredHint:
            "Penautan kanal telah kedaluwarsa (token dicabut / kedaluwarsa). Tautkan ulang di bawah.",
          guestHint:
            "Tidak tersedia dalam mode tamu. Masuk dengan Google atau Discord lalu buka lagi halaman ini.",
          fetchFailedTitle: "Penautan kanal terputus",
          fetchFailedHint:
            "Token penautan dicabut / kedaluwarsa (info kanal tidak dapat diambil). Silakan tautkan ulang.",
          linking: "Menautkan…",
          relink: "Tautkan ulang",
          unlink: "Lepas tautan",
          linked: "Kanal tertaut: {{name}}",
          explicitDesc:
            "Setelah Anda mulai siaran langsung, mode LIVE VANTOR dapat digunakan. Mode LIVE mencatat penanda waktu secara otomatis.",
          changeChannel: "Ganti ke kanal lain",
          detected: "Target deteksi: {{name}}",
          detectedSub: "Kanal akun masuk ({{email}})",
          fallbackHint:
            "Jika siaran Anda ada di {{boldStart}}kanal lain (akun brand){{boldEnd}}, tautkan kanal itu di bawah.",
          linkBrand: "Tautkan kanal siaran (akun brand, dll.)",
          notLinkedDesc:
            "Belum ada kanal siaran yang ditautkan. Gunakan persetujuan tambahan Google untuk memilih akun / kanal.",
          linkBroadcast: "Tautkan kanal siaran",
          channelLoading: "Memeriksa kanal…",
          channelFetchFailed: "(gagal mengambil kanal — silakan tautkan ulang)",
        },
        loginWindowTitle: "Login YouTube — VANTOR",
        logoutWindowTitle: "Logout YouTube",
        playback: {
          title: "Penghubungan playback",
          active: "Aktif",
          desc: "Login WebView untuk memutar tautan YouTube dari setlist. Status login YouTube Anda dipakai apa adanya.",
          loggedIn: "Sudah login",
          closeLoginWindow: "Tutup jendela login",
          closeLoginWindowTooltip: "Tutup jendela untuk login",
          logout: "Logout",
          activeNote: "Lagu setlist diputar dengan akun yang sedang login.",
          loginWinOpenDescLine1: "Login dengan Google di jendela terpisah.",
          loginWinOpenDescLine2: "Tekan tombol di bawah setelah selesai.",
          loginComplete: "Login selesai",
          cancel: "Batal",
          notLoggedIn: "Belum login — lagu tautan YouTube diputar dengan iklan",
          loginWithGoogle: "Login dengan akun Google",
          howItWorksTitle: "Cara kerja",
          howItWorks: {
            list1:
              "Jika lagu setlist memiliki tautan YouTube, VANTOR membuka jendela terpisah untuk memutarnya",
            list2: "Status login disimpan di dalam WebView aplikasi",
            list3: "Ada tidaknya iklan mengikuti status akun YouTube yang login",
            list4: "Jika file lokal diatur, pemutaran lokal diutamakan",
          },
        },
      },
    },
  },
  es: {
    settings: {
      youtube: {
        title: "Integraciones de YouTube",
        intro:
          "La vinculación del canal (= el interruptor LIVE lee la referencia 0:00 del archivo) y la vinculación de reproducción (= reproduce las canciones de YouTube del setlist) son {{boldStart}}mecanismos independientes{{boldEnd}}. Activa ambos abajo según lo necesites.",
        channelLink: {
          title: "Vinculación del canal (para LIVE)",
          active: "Activa",
          expired: "Desconectada",
          desc: "Al activar LIVE, VANTOR detecta tu emisión de YouTube en curso y lee la referencia 0:00 del archivo (= actualStartTime). {{boldStart}}Si emites desde una cuenta de marca{{boldEnd}}, vincula ese canal de emisión abajo además de tu inicio de sesión (Gmail); tu cuenta de inicio de sesión no cambia.",
          expiredHint:
            "La vinculación del canal ha caducado (token revocado o caducado). Vuelve a vincularlo abajo.",
          guestHint:
            "No disponible en modo invitado. Inicia sesión con Google o Discord y vuelve a abrir esta página.",
          fetchFailedTitle: "Vinculación del canal desconectada",
          fetchFailedHint:
            "El token de vinculación está revocado o caducado (no se puede leer el canal). Vuelve a vincularlo.",
          linking: "Vinculando…",
          relink: "Volver a vincular",
          unlink: "Desvincular",
          linked: "Canal vinculado: {{name}}",
          explicitDesc:
            "Cuando empieces a emitir en directo, podrás usar el modo LIVE de VANTOR, que registra las marcas de tiempo automáticamente.",
          changeChannel: "Cambiar a otro canal",
          detected: "Canal detectado: {{name}}",
          detectedSub: "Canal de la cuenta de inicio de sesión ({{email}})",
          fallbackHint:
            "Si tu emisión está en {{boldStart}}otro canal (cuenta de marca){{boldEnd}}, vincula ese canal abajo.",
          linkBrand: "Vincular canal de emisión (cuenta de marca, etc.)",
          notLinkedDesc:
            "No hay ningún canal de emisión vinculado. Usa el consentimiento adicional de Google para elegir cuenta / canal.",
          linkBroadcast: "Vincular canal de emisión",
          channelLoading: "Comprobando el canal…",
          channelFetchFailed: "(no se pudo leer el canal: vuelve a vincularlo)",
        },
        loginWindowTitle: "Iniciar sesión en YouTube — VANTOR",
        logoutWindowTitle: "Cerrar sesión de YouTube",
        playback: {
          title: "Enlace de reproducción",
          active: "Activo",
          desc: "Inicio de sesión en el WebView para reproducir enlaces de YouTube del setlist. Refleja tal cual tu estado de sesión de YouTube.",
          loggedIn: "Sesión iniciada",
          closeLoginWindow: "Cerrar ventana de inicio de sesión",
          closeLoginWindowTooltip: "Cerrar la ventana de inicio de sesión",
          logout: "Cerrar sesión",
          activeNote: "Reproduce las canciones del setlist con la cuenta que ha iniciado sesión.",
          loginWinOpenDescLine1: "Inicia sesión con Google en la ventana aparte.",
          loginWinOpenDescLine2: "Pulsa el botón de abajo cuando termines.",
          loginComplete: "Inicio de sesión completado",
          cancel: "Cancelar",
          notLoggedIn:
            "Sin sesión — las canciones con enlace de YouTube se reproducen con anuncios",
          loginWithGoogle: "Iniciar sesión con una cuenta de Google",
          howItWorksTitle: "Cómo funciona",
          howItWorks: {
            list1:
              "Si una canción del setlist tiene un enlace de YouTube, VANTOR abre una ventana aparte para reproducirla",
            list2: "El estado de sesión se guarda dentro del WebView de la app",
            list3: "Los anuncios dependen del estado de la cuenta de YouTube con sesión iniciada",
            list4: "Si hay un archivo local configurado, la reproducción local tiene prioridad",
          },
        },
      },
    },
  },
  de: {
    settings: {
      youtube: {
        title: "YouTube-Integrationen",
        intro:
          "Kanalverknüpfung (= der LIVE-Schalter liest den 0:00-Bezug des Archivs) und Playback-Verknüpfung (= spielt YouTube-Titel der Setlist) sind {{boldStart}}getrennte Mechanismen{{boldEnd}}. Aktiviere unten beide nach Bedarf.",
        channelLink: {
          title: "Kanalverknüpfung (für LIVE)",
          active: "Aktiv",
          expired: "Getrennt",
          desc: "Ist LIVE eingeschaltet, erkennt VANTOR deine laufende YouTube-Übertragung und liest den 0:00-Bezug des Archivs (= actualStartTime). {{boldStart}}Streamst du über ein Brand-Konto{{boldEnd}}, verknüpfe diesen Übertragungskanal unten zusätzlich zu deiner Anmeldung (Gmail) — dein Anmeldekonto bleibt dasselbe.",
          expiredHint:
            "Die Kanalverknüpfung ist abgelaufen (Token widerrufen / abgelaufen). Verknüpfe sie unten neu.",
          guestHint:
            "Im Gastmodus nicht verfügbar. Melde dich mit Google oder Discord an und öffne diese Seite erneut.",
          fetchFailedTitle: "Kanalverknüpfung getrennt",
          fetchFailedHint:
            "Das Verknüpfungs-Token ist widerrufen / abgelaufen (Kanaldaten nicht lesbar). Bitte neu verknüpfen.",
          linking: "Wird verknüpft…",
          relink: "Neu verknüpfen",
          unlink: "Verknüpfung lösen",
          linked: "Verknüpfter Kanal: {{name}}",
          explicitDesc:
            "Sobald du live gehst, kannst du den LIVE-Modus von VANTOR nutzen. Er zeichnet Zeitmarken automatisch auf.",
          changeChannel: "Anderen Kanal wählen",
          detected: "Erkannter Kanal: {{name}}",
          detectedSub: "Kanal des Anmeldekontos ({{email}})",
          fallbackHint:
            "Läuft deine Übertragung auf einem {{boldStart}}anderen Kanal (Brand-Konto){{boldEnd}}, verknüpfe diesen Kanal unten.",
          linkBrand: "Übertragungskanal verknüpfen (Brand-Konto usw.)",
          notLinkedDesc:
            "Kein Übertragungskanal verknüpft. Wähle Konto / Kanal über die zusätzliche Google-Zustimmung.",
          linkBroadcast: "Übertragungskanal verknüpfen",
          channelLoading: "Kanal wird geprüft…",
          channelFetchFailed: "(Kanal nicht lesbar — bitte neu verknüpfen)",
        },
        loginWindowTitle: "YouTube-Anmeldung — VANTOR",
        logoutWindowTitle: "YouTube-Abmeldung",
        playback: {
          title: "Playback-Link",
          active: "Aktiv",
          desc: "WebView-Anmeldung zum Abspielen von YouTube-Links aus der Setlist. Übernimmt deinen YouTube-Anmeldestatus unverändert.",
          loggedIn: "Angemeldet",
          closeLoginWindow: "Anmeldefenster schließen",
          closeLoginWindowTooltip: "Das Anmeldefenster schließen",
          logout: "Abmelden",
          activeNote: "Spielt Setlist-Titel unter dem angemeldeten Konto.",
          loginWinOpenDescLine1: "Melde dich im separaten Fenster bei Google an.",
          loginWinOpenDescLine2: "Drücke danach die Schaltfläche unten.",
          loginComplete: "Anmeldung abgeschlossen",
          cancel: "Abbrechen",
          notLoggedIn: "Nicht angemeldet — Titel mit YouTube-Link laufen mit Werbung",
          loginWithGoogle: "Mit einem Google-Konto anmelden",
          howItWorksTitle: "So funktioniert es",
          howItWorks: {
            list1:
              "Hat ein Setlist-Titel einen YouTube-Link, öffnet VANTOR ein eigenes Fenster, um ihn abzuspielen",
            list2: "Der Anmeldestatus bleibt im WebView der App gespeichert",
            list3: "Ob Werbung läuft, hängt vom Status des angemeldeten YouTube-Kontos ab",
            list4: "Ist eine lokale Datei eingestellt, hat die lokale Wiedergabe Vorrang",
          },
        },
      },
    },
  },
  fr: {
    settings: {
      youtube: {
        title: "Intégrations YouTube",
        intro:
          "La liaison de chaîne (= l'interrupteur LIVE lit la référence 0:00 de l'archive) et la liaison de lecture (= joue les titres YouTube de la setlist) sont des {{boldStart}}mécanismes distincts{{boldEnd}}. Activez les deux ci-dessous selon vos besoins.",
        channelLink: {
          title: "Liaison de chaîne (pour LIVE)",
          active: "Active",
          expired: "Déconnectée",
          desc: "Quand LIVE est activé, VANTOR détecte votre diffusion YouTube en cours et lit la référence 0:00 de l'archive (= actualStartTime). {{boldStart}}Si vous diffusez depuis un compte de marque{{boldEnd}}, liez cette chaîne de diffusion ci-dessous en plus de votre connexion (Gmail) ; votre compte de connexion ne change pas.",
          expiredHint:
            "La liaison de chaîne a expiré (jeton révoqué / expiré). Liez-la de nouveau ci-dessous.",
          guestHint:
            "Indisponible en mode invité. Connectez-vous avec Google ou Discord puis rouvrez cette page.",
          fetchFailedTitle: "Liaison de chaîne déconnectée",
          fetchFailedHint:
            "Le jeton de liaison est révoqué / expiré (impossible de lire la chaîne). Veuillez la lier de nouveau.",
          linking: "Liaison…",
          relink: "Lier de nouveau",
          unlink: "Délier",
          linked: "Chaîne liée : {{name}}",
          explicitDesc:
            "Dès que vous passez en direct, le mode LIVE de VANTOR est utilisable. Il enregistre les horodatages automatiquement.",
          changeChannel: "Changer de chaîne",
          detected: "Chaîne détectée : {{name}}",
          detectedSub: "Chaîne du compte de connexion ({{email}})",
          fallbackHint:
            "Si votre diffusion est sur une {{boldStart}}autre chaîne (compte de marque){{boldEnd}}, liez cette chaîne ci-dessous.",
          linkBrand: "Lier la chaîne de diffusion (compte de marque, etc.)",
          notLinkedDesc:
            "Aucune chaîne de diffusion liée. Utilisez le consentement Google supplémentaire pour choisir un compte / une chaîne.",
          linkBroadcast: "Lier la chaîne de diffusion",
          channelLoading: "Vérification de la chaîne…",
          channelFetchFailed: "(lecture de la chaîne impossible — veuillez la lier de nouveau)",
        },
        loginWindowTitle: "Connexion YouTube — VANTOR",
        logoutWindowTitle: "Déconnexion YouTube",
        playback: {
          title: "Liaison de lecture",
          active: "Active",
          desc: "Connexion WebView pour lire les liens YouTube de la setlist. Reflète telle quelle votre connexion YouTube.",
          loggedIn: "Connecté",
          closeLoginWindow: "Fermer la fenêtre de connexion",
          closeLoginWindowTooltip: "Fermer la fenêtre de connexion",
          logout: "Se déconnecter",
          activeNote: "Joue les titres de la setlist avec le compte connecté.",
          loginWinOpenDescLine1: "Connectez-vous à Google dans la fenêtre séparée.",
          loginWinOpenDescLine2: "Appuyez sur le bouton ci-dessous une fois terminé.",
          loginComplete: "Connexion terminée",
          cancel: "Annuler",
          notLoggedIn: "Non connecté — les titres avec lien YouTube sont lus avec des publicités",
          loginWithGoogle: "Se connecter avec un compte Google",
          howItWorksTitle: "Fonctionnement",
          howItWorks: {
            list1:
              "Si un titre de la setlist a un lien YouTube, VANTOR ouvre une fenêtre séparée pour le lire",
            list2: "L'état de connexion est conservé dans le WebView de l'application",
            list3: "La présence de publicités dépend du statut du compte YouTube connecté",
            list4: "Si un fichier local est configuré, la lecture locale est prioritaire",
          },
        },
      },
    },
  },
});
