import { defineTexts } from "@/shared/i18n";

/** The frame's own texts (namespace "app"). */
export const frameTexts = defineTexts({
  ja: {
    app: {
      restoreBanner: {
        title: "メロデックスをサーバーから復元しました",
        body: "ローカルに保存された一覧が空だったため、サーバー側に残っていた {{count}} 件を読み込みました。",
      },
      logFile: {
        title: "ログファイルに書き込めません",
        body: "動作は続けますが、今回の起動ではこれ以上ログファイルに記録されません ({{reason}})。",
      },
      setAside: {
        title: "読み込めなかったファイルを別名で保存しました",
        body: "中身が壊れていたため、そのファイルなしで起動しました。元のファイルは次の名前で残してあります:",
      },
      sessionSaveFailed:
        "ミキサーとエフェクトの設定を保存できませんでした ({{reason}})。保存できるまで、終了すると今の設定は失われます",
      skippedPlugins: {
        title: "応答しなかったプラグインを読み込みませんでした",
        body: "保存されたチェーンには残してあり、次の起動時にもう一度試します。不要なものは外してください。",
        forget: "保存から外す",
        side: { insert: "エフェクトチェーン", send1: "センド 1", send2: "センド 2" },
        endedTitle: "前回終了したときに実行中だったプラグインを読み込みませんでした",
        endedLastRun:
          "{{name}} の実行中に前回プログラムが終了したため、読み込みませんでした。もう一度追加すると読み込みます。",
      },
      defaultSetlistName: "セットリスト",
      splash: { restoring: "セッションを復元しています…" },
      scanDialog: {
        title: "プラグインスキャン",
        body: "VST3プラグインをスキャンして使用可能にしますか？",
        note: "（後からエフェクト画面の再スキャンボタンでも実行できます）",
        skip: "スキップ",
        scan: "スキャン",
      },
      scanOverlay: {
        scanning: "プラグインをスキャン中...",
        wait: "しばらくお待ちください",
        background: "バックグラウンドで続行",
      },
      errorBoundary: {
        title: "問題が発生しました",
        body: "画面の表示中にエラーが起きました。再読み込みすると続けられます。",
        panelBody: "この画面の一部を表示できませんでした。ほかの部分はそのまま使えます。",
        retry: "もう一度表示",
      },
    },
  },
  en: {
    app: {
      restoreBanner: {
        title: "Your song list was restored from the server",
        body: "The list saved on this computer was empty, so the {{count}} songs kept on the server were loaded.",
      },
      logFile: {
        title: "The log file cannot be written",
        body: "The program goes on, but records nothing more in its log file this run ({{reason}}).",
      },
      setAside: {
        title: "Files that could not be read were kept under new names",
        body: "Their content was damaged, so the program started without them. The files are kept as:",
      },
      sessionSaveFailed:
        "The mix and effect settings could not be saved ({{reason}}). Until a save succeeds, they are lost when the program ends",
      skippedPlugins: {
        title: "Plug-ins that did not answer were not loaded",
        body: "They stay in the saved chain and are tried again at the next start. Remove any you no longer want.",
        forget: "Remove from saved chain",
        side: { insert: "effect chain", send1: "send 1", send2: "send 2" },
        endedTitle: "A plug-in that was running when the program last ended was not loaded",
        endedLastRun:
          "{{name}} was running when the program last ended unexpectedly, so it was not loaded. Add it again to load it.",
      },
      defaultSetlistName: "Set list",
      splash: { restoring: "Restoring your session…" },
      scanDialog: {
        title: "Plug-in scan",
        body: "Scan for VST3 plug-ins to make them available?",
        note: "(You can also run it later with the rescan button of the effects screen.)",
        skip: "Skip",
        scan: "Scan",
      },
      scanOverlay: {
        scanning: "Scanning plug-ins...",
        wait: "Please wait a moment",
        background: "Continue in the background",
      },
      errorBoundary: {
        title: "Something went wrong",
        body: "An error occurred while drawing this screen. Reload to continue.",
        panelBody: "This panel could not be shown. The rest of the window works as before.",
        retry: "Try again",
      },
    },
  },
  "zh-TW": {
    app: {
      restoreBanner: {
        title: "已從伺服器還原歌曲清單",
        body: "本機儲存的清單是空的，因此已載入伺服器上保留的 {{count}} 首歌曲。",
      },
      logFile: {
        title: "無法寫入記錄檔",
        body: "程式會繼續運作，但本次執行不會再寫入記錄檔（{{reason}}）。",
      },
      setAside: {
        title: "無法讀取的檔案已以新名稱保留",
        body: "內容已損壞，因此程式在沒有它們的情況下啟動。原檔案保留為：",
      },
      sessionSaveFailed:
        "無法儲存混音與效果設定 ({{reason}})。在成功儲存之前，結束程式時目前的設定將會遺失",
      skippedPlugins: {
        title: "未回應的外掛沒有載入",
        body: "它們仍留在已儲存的效果鏈中，下次啟動時會再試一次。不需要的請移除。",
        forget: "從儲存中移除",
        side: { insert: "效果鏈", send1: "傳送 1", send2: "傳送 2" },
        endedTitle: "上次程式結束時正在執行的外掛沒有載入",
        endedLastRun: "上次程式在執行 {{name}} 時意外結束，因此沒有載入它。再次加入即可載入。",
      },
      defaultSetlistName: "歌單",
      splash: { restoring: "正在還原工作階段…" },
      scanDialog: {
        title: "外掛程式掃描",
        body: "要掃描 VST3 外掛程式並讓它們可以使用嗎？",
        note: "（之後也可以用效果畫面的重新掃描按鈕執行）",
        skip: "略過",
        scan: "掃描",
      },
      scanOverlay: { scanning: "正在掃描外掛程式...", wait: "請稍候", background: "在背景繼續" },
      errorBoundary: {
        title: "發生問題",
        body: "顯示畫面時發生錯誤。重新載入即可繼續。",
        panelBody: "無法顯示此區塊。視窗的其他部分仍可正常使用。",
        retry: "再試一次",
      },
    },
  },
  ko: {
    app: {
      restoreBanner: {
        title: "서버에서 곡 목록을 복원했습니다",
        body: "이 컴퓨터에 저장된 목록이 비어 있어 서버에 남아 있던 {{count}}곡을 불러왔습니다.",
      },
      logFile: {
        title: "로그 파일에 쓸 수 없습니다",
        body: "프로그램은 계속 동작하지만, 이번 실행에서는 더 이상 로그 파일에 기록하지 않습니다 ({{reason}}).",
      },
      setAside: {
        title: "읽을 수 없는 파일을 새 이름으로 보관했습니다",
        body: "내용이 손상되어 해당 파일 없이 시작했습니다. 원래 파일은 다음 이름으로 남아 있습니다:",
      },
      sessionSaveFailed:
        "믹서와 이펙트 설정을 저장하지 못했습니다 ({{reason}}). 저장에 성공할 때까지는 종료하면 현재 설정이 사라집니다",
      skippedPlugins: {
        title: "응답하지 않은 플러그인을 불러오지 않았습니다",
        body: "저장된 체인에는 남아 있으며 다음 시작 때 다시 시도합니다. 필요 없는 것은 제거하세요.",
        forget: "저장에서 제거",
        side: { insert: "이펙트 체인", send1: "센드 1", send2: "센드 2" },
        endedTitle: "지난번 종료 때 실행 중이던 플러그인을 불러오지 않았습니다",
        endedLastRun:
          "지난번에 {{name}} 실행 중 프로그램이 종료되어 불러오지 않았습니다. 다시 추가하면 불러옵니다.",
      },
      defaultSetlistName: "세트리스트",
      splash: { restoring: "세션을 복원하는 중…" },
      scanDialog: {
        title: "플러그인 스캔",
        body: "VST3 플러그인을 스캔해서 사용할 수 있게 할까요?",
        note: "(나중에 이펙트 화면의 다시 스캔 버튼으로도 실행할 수 있습니다)",
        skip: "건너뛰기",
        scan: "스캔",
      },
      scanOverlay: {
        scanning: "플러그인을 스캔하는 중...",
        wait: "잠시 기다려 주세요",
        background: "백그라운드에서 계속",
      },
      errorBoundary: {
        title: "문제가 발생했습니다",
        body: "화면을 표시하는 중 오류가 발생했습니다. 새로고침하면 계속할 수 있습니다.",
        panelBody: "이 패널을 표시할 수 없습니다. 창의 나머지 부분은 그대로 사용할 수 있습니다.",
        retry: "다시 시도",
      },
    },
  },
  id: {
    app: {
      restoreBanner: {
        title: "Daftar lagu dipulihkan dari server",
        body: "Daftar yang tersimpan di komputer ini kosong, jadi {{count}} lagu yang tersimpan di server telah dimuat.",
      },
      logFile: {
        title: "Berkas log tidak dapat ditulis",
        body: "Program tetap berjalan, tetapi tidak mencatat apa pun lagi ke berkas log selama sesi ini ({{reason}}).",
      },
      setAside: {
        title: "Berkas yang tidak dapat dibaca disimpan dengan nama baru",
        body: "Isinya rusak, jadi program dimulai tanpa berkas itu. Berkasnya disimpan sebagai:",
      },
      sessionSaveFailed:
        "Pengaturan mixer dan efek tidak dapat disimpan ({{reason}}). Sampai penyimpanan berhasil, pengaturan itu hilang saat program ditutup",
      skippedPlugins: {
        title: "Plugin yang tidak merespons tidak dimuat",
        body: "Plugin tersebut tetap ada di rantai tersimpan dan dicoba lagi saat mulai berikutnya. Hapus yang tidak lagi diperlukan.",
        forget: "Hapus dari simpanan",
        side: { insert: "rantai efek", send1: "send 1", send2: "send 2" },
        endedTitle: "Plugin yang berjalan saat program terakhir berhenti tidak dimuat",
        endedLastRun:
          "Program terakhir berhenti tiba-tiba saat {{name}} berjalan, jadi plugin ini tidak dimuat. Tambahkan lagi untuk memuatnya.",
      },
      defaultSetlistName: "Daftar lagu",
      splash: { restoring: "Memulihkan sesi…" },
      scanDialog: {
        title: "Pemindaian plugin",
        body: "Pindai plugin VST3 agar bisa digunakan?",
        note: "(Nanti juga bisa dijalankan dengan tombol pindai ulang di layar efek.)",
        skip: "Lewati",
        scan: "Pindai",
      },
      scanOverlay: {
        scanning: "Memindai plugin...",
        wait: "Mohon tunggu sebentar",
        background: "Lanjutkan di latar belakang",
      },
      errorBoundary: {
        title: "Terjadi masalah",
        body: "Terjadi kesalahan saat menampilkan layar ini. Muat ulang untuk melanjutkan.",
        panelBody: "Panel ini tidak dapat ditampilkan. Bagian lain jendela tetap berfungsi.",
        retry: "Coba lagi",
      },
    },
  },
  es: {
    app: {
      restoreBanner: {
        title: "Tu lista de canciones se restauró desde el servidor",
        body: "La lista guardada en este equipo estaba vacía, así que se cargaron las {{count}} canciones que quedaban en el servidor.",
      },
      logFile: {
        title: "No se puede escribir el archivo de registro",
        body: "El programa sigue funcionando, pero no anotará nada más en su archivo de registro en esta sesión ({{reason}}).",
      },
      setAside: {
        title: "Los archivos que no se pudieron leer se guardaron con otro nombre",
        body: "Su contenido estaba dañado, así que el programa se inició sin ellos. Los archivos se conservan como:",
      },
      sessionSaveFailed:
        "No se pudieron guardar los ajustes de mezcla y efectos ({{reason}}). Hasta que se guarden, se perderán al cerrar el programa",
      skippedPlugins: {
        title: "No se cargaron los plugins que no respondieron",
        body: "Siguen en la cadena guardada y se volverán a probar en el próximo inicio. Quita los que ya no quieras.",
        forget: "Quitar de lo guardado",
        side: { insert: "cadena de efectos", send1: "envío 1", send2: "envío 2" },
        endedTitle: "No se cargó un plugin que estaba en marcha cuando el programa se cerró",
        endedLastRun:
          "El programa se cerró inesperadamente la última vez mientras {{name}} estaba en marcha, así que no se cargó. Añádelo de nuevo para cargarlo.",
      },
      defaultSetlistName: "Lista de canciones",
      splash: { restoring: "Restaurando la sesión…" },
      scanDialog: {
        title: "Búsqueda de plugins",
        body: "¿Buscar plugins VST3 para poder usarlos?",
        note: "(También puedes hacerlo más tarde con el botón de volver a buscar de la pantalla de efectos).",
        skip: "Omitir",
        scan: "Buscar",
      },
      scanOverlay: {
        scanning: "Buscando plugins...",
        wait: "Espera un momento",
        background: "Continuar en segundo plano",
      },
      errorBoundary: {
        title: "Algo salió mal",
        body: "Se produjo un error al mostrar esta pantalla. Recarga para continuar.",
        panelBody: "No se pudo mostrar este panel. El resto de la ventana funciona como siempre.",
        retry: "Reintentar",
      },
    },
  },
  de: {
    app: {
      restoreBanner: {
        title: "Deine Songliste wurde vom Server wiederhergestellt",
        body: "Die auf diesem Computer gespeicherte Liste war leer, daher wurden die {{count}} auf dem Server verbliebenen Songs geladen.",
      },
      logFile: {
        title: "Die Protokolldatei kann nicht geschrieben werden",
        body: "Das Programm läuft weiter, schreibt in dieser Sitzung aber nichts mehr in seine Protokolldatei ({{reason}}).",
      },
      setAside: {
        title: "Nicht lesbare Dateien wurden unter neuem Namen aufbewahrt",
        body: "Ihr Inhalt war beschädigt, daher startete das Programm ohne sie. Die Dateien liegen jetzt unter:",
      },
      sessionSaveFailed:
        "Die Mischpult- und Effekteinstellungen konnten nicht gespeichert werden ({{reason}}). Bis das Speichern gelingt, gehen sie beim Beenden verloren",
      skippedPlugins: {
        title: "Plug-ins, die nicht antworteten, wurden nicht geladen",
        body: "Sie bleiben in der gespeicherten Kette und werden beim nächsten Start erneut versucht. Nicht mehr benötigte bitte entfernen.",
        forget: "Aus der Speicherung entfernen",
        side: { insert: "Effektkette", send1: "Send 1", send2: "Send 2" },
        endedTitle: "Ein Plug-in, das beim letzten Ende des Programms lief, wurde nicht geladen",
        endedLastRun:
          "Das Programm wurde zuletzt unerwartet beendet, während {{name}} lief, daher wurde es nicht geladen. Füge es erneut hinzu, um es zu laden.",
      },
      defaultSetlistName: "Setlist",
      splash: { restoring: "Sitzung wird wiederhergestellt…" },
      scanDialog: {
        title: "Plug-in-Suche",
        body: "Nach VST3-Plug-ins suchen, um sie nutzen zu können?",
        note: "(Das geht auch später mit der Schaltfläche „Neu suchen“ im Effekt-Bildschirm.)",
        skip: "Überspringen",
        scan: "Suchen",
      },
      scanOverlay: {
        scanning: "Plug-ins werden gesucht...",
        wait: "Bitte einen Moment warten",
        background: "Im Hintergrund fortsetzen",
      },
      errorBoundary: {
        title: "Etwas ist schiefgelaufen",
        body: "Beim Anzeigen dieses Bildschirms ist ein Fehler aufgetreten. Lade neu, um fortzufahren.",
        panelBody:
          "Dieser Bereich konnte nicht angezeigt werden. Der Rest des Fensters funktioniert weiter.",
        retry: "Erneut versuchen",
      },
    },
  },
  fr: {
    app: {
      restoreBanner: {
        title: "Ta liste de chansons a été restaurée depuis le serveur",
        body: "La liste enregistrée sur cet ordinateur était vide : les {{count}} chansons conservées sur le serveur ont été chargées.",
      },
      logFile: {
        title: "Impossible d'écrire le fichier journal",
        body: "Le programme continue, mais n'écrit plus rien dans son fichier journal pendant cette session ({{reason}}).",
      },
      setAside: {
        title: "Les fichiers illisibles ont été conservés sous un nouveau nom",
        body: "Leur contenu était endommagé, le programme a donc démarré sans eux. Les fichiers sont conservés sous :",
      },
      sessionSaveFailed:
        "Les réglages de mixage et d’effets n’ont pas pu être enregistrés ({{reason}}). Tant qu’un enregistrement n’a pas réussi, ils seront perdus à la fermeture",
      skippedPlugins: {
        title: "Les plug-ins qui n'ont pas répondu n'ont pas été chargés",
        body: "Ils restent dans la chaîne enregistrée et seront réessayés au prochain démarrage. Retirez ceux dont vous ne voulez plus.",
        forget: "Retirer de l'enregistrement",
        side: { insert: "chaîne d'effets", send1: "départ 1", send2: "départ 2" },
        endedTitle:
          "Un plug-in qui fonctionnait lors du dernier arrêt du programme n'a pas été chargé",
        endedLastRun:
          "Le programme s'est arrêté de façon inattendue la dernière fois pendant que {{name}} fonctionnait ; il n'a donc pas été chargé. Ajoutez-le à nouveau pour le charger.",
      },
      defaultSetlistName: "Setlist",
      splash: { restoring: "Restauration de la session…" },
      scanDialog: {
        title: "Recherche de plugins",
        body: "Rechercher les plugins VST3 pour pouvoir les utiliser ?",
        note: "(Vous pourrez aussi la lancer plus tard avec le bouton de nouvelle recherche de l'écran des effets.)",
        skip: "Ignorer",
        scan: "Rechercher",
      },
      scanOverlay: {
        scanning: "Recherche des plugins...",
        wait: "Veuillez patienter",
        background: "Continuer en arrière-plan",
      },
      errorBoundary: {
        title: "Un problème est survenu",
        body: "Une erreur s'est produite lors de l'affichage de cet écran. Rechargez pour continuer.",
        panelBody:
          "Ce panneau n'a pas pu être affiché. Le reste de la fenêtre fonctionne normalement.",
        retry: "Réessayer",
      },
    },
  },
});
