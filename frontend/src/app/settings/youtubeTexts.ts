import type { TextSet } from "@/shared/i18n";

/** The YouTube tab of the settings dialog and the titles of its account windows (namespace "settings"). */
export const youtubeTabTexts: TextSet = {
  ja: {
    settings: {
      youtube: {
        title: "YouTube 連携",
        intro:
          "チャンネル連携 (= LIVE トグルでアーカイブの 0:00 基準を取得) と プレイヤー連携 (= セットリストの YouTube 曲を再生) は {{boldStart}}別々の仕組み{{boldEnd}} で動きます。下の 2 つをそれぞれ有効にしてください。",
        channelPending: "チャンネル連携は今後のアップデートで使えるようになります。",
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
        channelPending: "Channel linking becomes available in an upcoming update.",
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
        channelPending: "頻道連結將在之後的更新中提供。",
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
        channelPending: "채널 연동은 이후 업데이트에서 사용할 수 있습니다.",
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
        channelPending: "Penautan kanal akan tersedia dalam pembaruan mendatang.",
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
        channelPending: "La vinculación del canal estará disponible en una próxima actualización.",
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
        channelPending: "Die Kanalverknüpfung kommt mit einem der nächsten Updates.",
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
        channelPending: "La liaison de chaîne arrive dans une prochaine mise à jour.",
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
};
