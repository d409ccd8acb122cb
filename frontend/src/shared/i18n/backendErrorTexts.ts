import { defineTexts } from "./texts";

/** The core's known messages in each language (namespace "app", group backendError). */
export const backendErrorTexts = defineTexts({
  ja: {
    app: {
      backendError: {
        libraryFromNewerVersion:
          "曲ライブラリ (songs.enc) は新しいバージョンの Vantor Studio で保存されているため開けません。ファイルはそのまま残します",
        libraryReadOnly:
          "曲ライブラリ (songs.enc) は新しいバージョンの Vantor Studio で保存されています。内容を失わないよう、このバージョンでは変更を保存しません",
        communityReadOnly:
          "コミュニティのデータ (community.json) は新しいバージョンの Vantor Studio で保存されています。内容を失わないよう、このバージョンでは変更を保存しません",
        setlistFull: "セットリストに入れられるのは5000曲までです",
        setlistTooLong: "5000曲を超えるセットリストは読み込めません",
        authTimeout: "認証がタイムアウトしました (2分)",
        profileFetchFailed: "プロフィール取得に失敗しました",
        tokenEmpty: "認証トークンが空です",
        stateMismatch:
          "ログインの確認に失敗しました。ブラウザからの応答が一致しません。もう一度お試しください",
        captureTooShort: "キャプチャされた音声が短すぎます (10秒以上再生してください)",
        encryptFailed: "暗号化に失敗しました: {{detail}}",
        decryptFailed: "復号に失敗しました: {{detail}}",
        songNotFound: "曲が見つかりません: {{detail}}",
        analysisFailed: "解析に失敗しました: {{detail}}",
        syncroomLaunchFailed: "SYNCROOM の起動に失敗しました: {{detail}}",
        syncroomNotFound: "SYNCROOM 2 が見つかりませんでした。手動で起動してください",
        exportFailed: "書き出しに失敗しました: {{detail}}",
        importFailed: "読み込みに失敗しました: {{detail}}",
        overlayStartFailed: "オーバーレイサーバー起動失敗: {{detail}}",
        serverAuthError: "サーバー認証エラー ({{status}})",
        pluginNotAFile:
          "プラグインのファイルが見つからないため、読み込みを中止しました: {{detail}}",
        pluginCheckNotRun:
          "プラグインの事前チェックを実行できなかったため、読み込みを中止しました。プログラムを再起動してください。",
        pluginCheckFailed:
          "プラグインの事前チェックに失敗したため、読み込みを中止しました: {{detail}}",
        pluginCheckCrashed:
          "プラグインの事前チェック中にクラッシュしたため、読み込みを中止しました。このプラグインは互換性がない可能性があります。",
        pluginUnresponsive: "プラグインが応答しないため読み込みを中止しました。",
        pluginNotLoaded:
          "{{name}} は読み込まれていないため、オンにできません。もう一度追加すると読み込みます。",
        pluginLoadCrashed:
          "このプラグインの読み込みに失敗しました (読み込み中にクラッシュを検出)。このプラグインは互換性がない可能性があります。",
        pluginInitCrashed:
          "このプラグインの初期化に失敗しました (初期化中にクラッシュを検出)。このプラグインは互換性がない可能性があります。",
        pluginLoadFailed: "このプラグインの読み込みに失敗しました: {{detail}}",
        pluginInitFailed: "このプラグインの初期化に失敗しました: {{detail}}",
        pluginEditorFailed:
          "プラグイン画面の表示中にエラーが発生したため、中止しました。このプラグインの画面は開けません。",
        pluginVendorUnsupported: "Wavesプラグインは現在サポートされていません。",
        fileMissing:
          "「{{name}}」が見つかりません。移動・名前の変更・削除がされていないか確認してください",
        fileUnreadable:
          "「{{name}}」を開けませんでした。ファイルがまだあるか、読み取りの権限があるか確認してください",
        notAudio:
          "「{{name}}」は再生できる音声ファイルではありません。MP3・WAV・FLAC・OGG・M4A などを選んでください",
        outOfMemory:
          "メモリが足りないため実行できませんでした。ほかのアプリを閉じてからもう一度お試しください",
        network:
          "オンラインサービスに接続できませんでした。インターネット接続を確認して、もう一度お試しください",
        timeout: "オンラインサービスから時間内に応答がありませんでした。もう一度お試しください",
        signInPortHeld:
          "Discord のログインに使うポート {{port}} は他のプログラムが使っています。そのプログラムを終了するか、環境変数 VANTOR_DISCORD_REDIRECT_PORT で別のポートを選び、Discord アプリのリダイレクト先にも同じポートを登録してください",
      },
    },
  },
  en: {
    app: {
      backendError: {
        libraryFromNewerVersion:
          "The song library (songs.enc) was saved by a newer version of Vantor Studio and cannot be opened by this one. The file is left as it is",
        libraryReadOnly:
          "The song library (songs.enc) was saved by a newer version of Vantor Studio. So that nothing in it is lost, this version saves no changes to it",
        communityReadOnly:
          "The community data (community.json) was saved by a newer version of Vantor Studio. So that nothing in it is lost, this version saves no changes to it",
        setlistFull: "A set list holds at most 5,000 songs",
        setlistTooLong: "A set list of more than 5,000 songs cannot be loaded",
        authTimeout: "Sign-in timed out (2 minutes)",
        profileFetchFailed: "Could not fetch the profile",
        tokenEmpty: "The sign-in token is empty",
        stateMismatch:
          "The sign-in could not be verified: the browser's answer did not match. Please try again",
        captureTooShort: "The captured audio is too short (play at least 10 seconds)",
        encryptFailed: "Encryption failed: {{detail}}",
        decryptFailed: "Decryption failed: {{detail}}",
        songNotFound: "Song not found: {{detail}}",
        analysisFailed: "Analysis failed: {{detail}}",
        syncroomLaunchFailed: "Could not start SYNCROOM: {{detail}}",
        syncroomNotFound: "SYNCROOM 2 was not found. Please start it by hand",
        exportFailed: "Export failed: {{detail}}",
        importFailed: "Import failed: {{detail}}",
        overlayStartFailed: "The overlay server could not start: {{detail}}",
        serverAuthError: "Server authentication error ({{status}})",
        pluginNotAFile: "No plug-in file was found there, so nothing was loaded: {{detail}}",
        pluginCheckNotRun:
          "The plug-in could not be checked before loading, so it was not loaded. Please restart the program.",
        pluginCheckFailed:
          "The plug-in failed its check before loading, so it was not loaded: {{detail}}",
        pluginCheckCrashed:
          "The plug-in crashed during its check before loading, so it was not loaded. It may not be compatible.",
        pluginUnresponsive: "The plug-in did not respond, so it was not loaded.",
        pluginNotLoaded:
          "{{name}} is not loaded, so it cannot be switched on. Add it again to load it.",
        pluginLoadCrashed:
          "This plug-in could not be loaded (it crashed while loading). It may not be compatible.",
        pluginInitCrashed:
          "This plug-in could not be set up (it crashed while starting). It may not be compatible.",
        pluginLoadFailed: "This plug-in could not be loaded: {{detail}}",
        pluginInitFailed: "This plug-in could not be set up: {{detail}}",
        pluginEditorFailed:
          "The plug-in's window failed while it was shown and was closed. This plug-in's window cannot be opened.",
        pluginVendorUnsupported: "Waves plug-ins are not supported yet.",
        fileMissing: "“{{name}}” was not found. It may have been moved, renamed or deleted",
        fileUnreadable:
          "“{{name}}” could not be opened. Check that it is still there and that you may read it",
        notAudio:
          "“{{name}}” is not an audio file that can be played. Choose an MP3, WAV, FLAC, OGG or M4A file",
        outOfMemory: "There was not enough memory for this. Close other programs and try again",
        network:
          "The online service could not be reached. Check your internet connection and try again",
        timeout: "The online service did not answer in time. Please try again",
        signInPortHeld:
          "Port {{port}}, which the Discord sign-in uses, is held by another program. Close that program, or choose another port with the VANTOR_DISCORD_REDIRECT_PORT environment variable and register it as a redirect of the Discord application too",
      },
    },
  },
  "zh-TW": {
    app: {
      backendError: {
        libraryFromNewerVersion:
          "歌曲庫 (songs.enc) 由較新版本的 Vantor Studio 儲存，此版本無法開啟。檔案將保持原樣",
        libraryReadOnly:
          "歌曲庫 (songs.enc) 由較新版本的 Vantor Studio 儲存。為避免內容遺失，此版本不會儲存任何變更",
        communityReadOnly:
          "社群資料 (community.json) 由較新版本的 Vantor Studio 儲存。為避免內容遺失，此版本不會儲存任何變更",
        setlistFull: "歌單最多只能放 5,000 首歌",
        setlistTooLong: "無法載入超過 5,000 首歌的歌單",
        authTimeout: "登入逾時（2 分鐘）",
        profileFetchFailed: "無法取得個人資料",
        tokenEmpty: "登入權杖是空的",
        stateMismatch: "無法驗證登入：瀏覽器的回應不一致。請再試一次",
        captureTooShort: "擷取的音訊太短（請至少播放 10 秒）",
        encryptFailed: "加密失敗：{{detail}}",
        decryptFailed: "解密失敗：{{detail}}",
        songNotFound: "找不到歌曲：{{detail}}",
        analysisFailed: "分析失敗：{{detail}}",
        syncroomLaunchFailed: "無法啟動 SYNCROOM：{{detail}}",
        syncroomNotFound: "找不到 SYNCROOM 2，請手動啟動",
        exportFailed: "匯出失敗：{{detail}}",
        importFailed: "匯入失敗：{{detail}}",
        overlayStartFailed: "無法啟動疊加層伺服器：{{detail}}",
        serverAuthError: "伺服器驗證錯誤（{{status}}）",
        pluginNotAFile: "找不到外掛檔案，已中止載入：{{detail}}",
        pluginCheckNotRun: "無法在載入前檢查外掛，已中止載入。請重新啟動程式。",
        pluginCheckFailed: "外掛未通過載入前檢查，已中止載入：{{detail}}",
        pluginCheckCrashed: "外掛在載入前檢查時當機，已中止載入。此外掛可能不相容。",
        pluginUnresponsive: "外掛沒有回應，已中止載入。",
        pluginNotLoaded: "{{name}} 尚未載入，因此無法開啟。再次加入即可載入。",
        pluginLoadCrashed: "無法載入此外掛（載入時偵測到當機）。此外掛可能不相容。",
        pluginInitCrashed: "無法初始化此外掛（初始化時偵測到當機）。此外掛可能不相容。",
        pluginLoadFailed: "無法載入此外掛：{{detail}}",
        pluginInitFailed: "無法初始化此外掛：{{detail}}",
        pluginEditorFailed: "顯示外掛畫面時發生錯誤，已中止。此外掛的畫面無法開啟。",
        pluginVendorUnsupported: "目前不支援 Waves 外掛。",
        fileMissing: "找不到「{{name}}」。檔案可能已被移動、重新命名或刪除",
        fileUnreadable: "無法開啟「{{name}}」。請確認檔案仍在，且你有讀取權限",
        notAudio: "「{{name}}」不是可以播放的音訊檔。請選擇 MP3、WAV、FLAC、OGG 或 M4A 檔案",
        outOfMemory: "記憶體不足，無法執行。請關閉其他程式後再試一次",
        network: "無法連線到線上服務。請確認網路連線後再試一次",
        timeout: "線上服務沒有及時回應。請再試一次",
        signInPortHeld:
          "Discord 登入使用的連接埠 {{port}} 正被其他程式占用。請關閉該程式，或以環境變數 VANTOR_DISCORD_REDIRECT_PORT 選擇其他連接埠，並在 Discord 應用程式的重新導向位址中登錄同一個連接埠",
      },
    },
  },
  ko: {
    app: {
      backendError: {
        libraryFromNewerVersion:
          "곡 라이브러리 (songs.enc)는 더 새로운 버전의 Vantor Studio에서 저장되어 이 버전에서는 열 수 없습니다. 파일은 그대로 둡니다",
        libraryReadOnly:
          "곡 라이브러리 (songs.enc)는 더 새로운 버전의 Vantor Studio에서 저장되었습니다. 내용이 사라지지 않도록 이 버전에서는 변경을 저장하지 않습니다",
        communityReadOnly:
          "커뮤니티 데이터 (community.json)는 더 새로운 버전의 Vantor Studio에서 저장되었습니다. 내용이 사라지지 않도록 이 버전에서는 변경을 저장하지 않습니다",
        setlistFull: "세트리스트에는 최대 5,000곡까지 넣을 수 있습니다",
        setlistTooLong: "5,000곡이 넘는 세트리스트는 불러올 수 없습니다",
        authTimeout: "로그인 시간이 초과되었습니다 (2분)",
        profileFetchFailed: "프로필을 가져오지 못했습니다",
        tokenEmpty: "로그인 토큰이 비어 있습니다",
        stateMismatch:
          "로그인을 확인할 수 없습니다. 브라우저의 응답이 일치하지 않습니다. 다시 시도해 주세요",
        captureTooShort: "캡처된 오디오가 너무 짧습니다 (10초 이상 재생해 주세요)",
        encryptFailed: "암호화에 실패했습니다: {{detail}}",
        decryptFailed: "복호화에 실패했습니다: {{detail}}",
        songNotFound: "곡을 찾을 수 없습니다: {{detail}}",
        analysisFailed: "분석에 실패했습니다: {{detail}}",
        syncroomLaunchFailed: "SYNCROOM을 시작하지 못했습니다: {{detail}}",
        syncroomNotFound: "SYNCROOM 2를 찾지 못했습니다. 직접 실행해 주세요",
        exportFailed: "내보내기에 실패했습니다: {{detail}}",
        importFailed: "가져오기에 실패했습니다: {{detail}}",
        overlayStartFailed: "오버레이 서버를 시작하지 못했습니다: {{detail}}",
        serverAuthError: "서버 인증 오류 ({{status}})",
        pluginNotAFile: "플러그인 파일을 찾을 수 없어 불러오기를 중단했습니다: {{detail}}",
        pluginCheckNotRun:
          "불러오기 전에 플러그인을 검사할 수 없어 불러오기를 중단했습니다. 프로그램을 다시 시작하세요.",
        pluginCheckFailed:
          "플러그인이 불러오기 전 검사를 통과하지 못해 불러오기를 중단했습니다: {{detail}}",
        pluginCheckCrashed:
          "불러오기 전 검사 중 플러그인이 충돌하여 불러오기를 중단했습니다. 호환되지 않는 플러그인일 수 있습니다.",
        pluginUnresponsive: "플러그인이 응답하지 않아 불러오기를 중단했습니다.",
        pluginNotLoaded:
          "{{name}}은(는) 불러오지 않았으므로 켤 수 없습니다. 다시 추가하면 불러옵니다.",
        pluginLoadCrashed:
          "이 플러그인을 불러오지 못했습니다 (불러오는 중 충돌 감지). 호환되지 않는 플러그인일 수 있습니다.",
        pluginInitCrashed:
          "이 플러그인을 초기화하지 못했습니다 (초기화 중 충돌 감지). 호환되지 않는 플러그인일 수 있습니다.",
        pluginLoadFailed: "이 플러그인을 불러오지 못했습니다: {{detail}}",
        pluginInitFailed: "이 플러그인을 초기화하지 못했습니다: {{detail}}",
        pluginEditorFailed:
          "플러그인 화면을 표시하는 중 오류가 발생해 중단했습니다. 이 플러그인의 화면은 열 수 없습니다.",
        pluginVendorUnsupported: "Waves 플러그인은 현재 지원되지 않습니다.",
        fileMissing:
          "「{{name}}」을(를) 찾을 수 없습니다. 이동, 이름 변경 또는 삭제되었을 수 있습니다",
        fileUnreadable:
          "「{{name}}」을(를) 열 수 없습니다. 파일이 아직 있는지, 읽기 권한이 있는지 확인해 주세요",
        notAudio:
          "「{{name}}」은(는) 재생할 수 있는 오디오 파일이 아닙니다. MP3, WAV, FLAC, OGG, M4A 파일을 선택해 주세요",
        outOfMemory: "메모리가 부족해 실행하지 못했습니다. 다른 프로그램을 닫고 다시 시도해 주세요",
        network: "온라인 서비스에 연결할 수 없습니다. 인터넷 연결을 확인하고 다시 시도해 주세요",
        timeout: "온라인 서비스가 제때 응답하지 않았습니다. 다시 시도해 주세요",
        signInPortHeld:
          "Discord 로그인에 쓰는 포트 {{port}}를 다른 프로그램이 사용하고 있습니다. 그 프로그램을 종료하거나, 환경 변수 VANTOR_DISCORD_REDIRECT_PORT로 다른 포트를 고르고 Discord 앱의 리디렉션 주소에도 같은 포트를 등록해 주세요",
      },
    },
  },
  id: {
    app: {
      backendError: {
        libraryFromNewerVersion:
          "Pustaka lagu (songs.enc) disimpan oleh versi Vantor Studio yang lebih baru dan tidak dapat dibuka oleh versi ini. Berkasnya dibiarkan apa adanya",
        libraryReadOnly:
          "Pustaka lagu (songs.enc) disimpan oleh versi Vantor Studio yang lebih baru. Agar isinya tidak hilang, versi ini tidak menyimpan perubahan padanya",
        communityReadOnly:
          "Data komunitas (community.json) disimpan oleh versi Vantor Studio yang lebih baru. Agar isinya tidak hilang, versi ini tidak menyimpan perubahan padanya",
        setlistFull: "Daftar lagu memuat paling banyak 5.000 lagu",
        setlistTooLong: "Daftar lagu berisi lebih dari 5.000 lagu tidak dapat dimuat",
        authTimeout: "Waktu masuk habis (2 menit)",
        profileFetchFailed: "Gagal mengambil profil",
        tokenEmpty: "Token masuk kosong",
        stateMismatch:
          "Masuk tidak dapat diverifikasi: jawaban browser tidak cocok. Silakan coba lagi",
        captureTooShort: "Audio yang direkam terlalu pendek (putar minimal 10 detik)",
        encryptFailed: "Enkripsi gagal: {{detail}}",
        decryptFailed: "Dekripsi gagal: {{detail}}",
        songNotFound: "Lagu tidak ditemukan: {{detail}}",
        analysisFailed: "Analisis gagal: {{detail}}",
        syncroomLaunchFailed: "Gagal menjalankan SYNCROOM: {{detail}}",
        syncroomNotFound: "SYNCROOM 2 tidak ditemukan. Jalankan secara manual",
        exportFailed: "Ekspor gagal: {{detail}}",
        importFailed: "Impor gagal: {{detail}}",
        overlayStartFailed: "Server overlay gagal dimulai: {{detail}}",
        serverAuthError: "Kesalahan autentikasi server ({{status}})",
        pluginNotAFile: "File plugin tidak ditemukan, pemuatan dibatalkan: {{detail}}",
        pluginCheckNotRun:
          "Plugin tidak dapat diperiksa sebelum dimuat, pemuatan dibatalkan. Mulai ulang program.",
        pluginCheckFailed: "Plugin gagal diperiksa sebelum dimuat, pemuatan dibatalkan: {{detail}}",
        pluginCheckCrashed:
          "Plugin mogok saat diperiksa sebelum dimuat, pemuatan dibatalkan. Plugin ini mungkin tidak kompatibel.",
        pluginUnresponsive: "Plugin tidak merespons, pemuatan dibatalkan.",
        pluginNotLoaded:
          "{{name}} tidak dimuat, jadi tidak dapat dinyalakan. Tambahkan lagi untuk memuatnya.",
        pluginLoadCrashed:
          "Plugin ini gagal dimuat (mogok saat dimuat). Plugin ini mungkin tidak kompatibel.",
        pluginInitCrashed:
          "Plugin ini gagal disiapkan (mogok saat dimulai). Plugin ini mungkin tidak kompatibel.",
        pluginLoadFailed: "Plugin ini gagal dimuat: {{detail}}",
        pluginInitFailed: "Plugin ini gagal disiapkan: {{detail}}",
        pluginEditorFailed:
          "Terjadi kesalahan saat menampilkan jendela plugin, jadi dihentikan. Jendela plugin ini tidak dapat dibuka.",
        pluginVendorUnsupported: "Plugin Waves belum didukung.",
        fileMissing:
          "“{{name}}” tidak ditemukan. Mungkin sudah dipindah, diganti nama, atau dihapus",
        fileUnreadable:
          "“{{name}}” tidak dapat dibuka. Periksa apakah berkasnya masih ada dan Anda boleh membacanya",
        notAudio:
          "“{{name}}” bukan berkas audio yang dapat diputar. Pilih berkas MP3, WAV, FLAC, OGG, atau M4A",
        outOfMemory: "Memori tidak cukup untuk ini. Tutup program lain lalu coba lagi",
        network: "Layanan daring tidak dapat dihubungi. Periksa koneksi internet lalu coba lagi",
        timeout: "Layanan daring tidak menjawab tepat waktu. Silakan coba lagi",
        signInPortHeld:
          "Port {{port}} yang dipakai masuk Discord sedang dipegang program lain. Tutup program itu, atau pilih port lain dengan variabel lingkungan VANTOR_DISCORD_REDIRECT_PORT dan daftarkan juga sebagai alamat pengalihan aplikasi Discord",
      },
    },
  },
  es: {
    app: {
      backendError: {
        libraryFromNewerVersion:
          "La biblioteca de canciones (songs.enc) se guardó con una versión más reciente de Vantor Studio y esta no puede abrirla. El archivo se deja como está",
        libraryReadOnly:
          "La biblioteca de canciones (songs.enc) se guardó con una versión más reciente de Vantor Studio. Para que no se pierda nada, esta versión no guarda cambios en ella",
        communityReadOnly:
          "Los datos de la comunidad (community.json) se guardaron con una versión más reciente de Vantor Studio. Para que no se pierda nada, esta versión no guarda cambios en ellos",
        setlistFull: "Una lista de canciones admite como máximo 5000 canciones",
        setlistTooLong: "No se puede cargar una lista de más de 5000 canciones",
        authTimeout: "Se agotó el tiempo de inicio de sesión (2 minutos)",
        profileFetchFailed: "No se pudo obtener el perfil",
        tokenEmpty: "El token de inicio de sesión está vacío",
        stateMismatch:
          "No se pudo verificar el inicio de sesión: la respuesta del navegador no coincide. Inténtalo de nuevo",
        captureTooShort: "El audio capturado es demasiado corto (reproduce al menos 10 segundos)",
        encryptFailed: "Error al cifrar: {{detail}}",
        decryptFailed: "Error al descifrar: {{detail}}",
        songNotFound: "Canción no encontrada: {{detail}}",
        analysisFailed: "Error en el análisis: {{detail}}",
        syncroomLaunchFailed: "No se pudo iniciar SYNCROOM: {{detail}}",
        syncroomNotFound: "No se encontró SYNCROOM 2. Inícialo manualmente",
        exportFailed: "Error al exportar: {{detail}}",
        importFailed: "Error al importar: {{detail}}",
        overlayStartFailed: "No se pudo iniciar el servidor del overlay: {{detail}}",
        serverAuthError: "Error de autenticación del servidor ({{status}})",
        pluginNotAFile: "No se encontró el archivo del plugin; se canceló la carga: {{detail}}",
        pluginCheckNotRun:
          "No se pudo comprobar el plugin antes de cargarlo; se canceló la carga. Reinicia el programa.",
        pluginCheckFailed:
          "El plugin no superó la comprobación previa a la carga; se canceló la carga: {{detail}}",
        pluginCheckCrashed:
          "El plugin se bloqueó durante la comprobación previa a la carga; se canceló la carga. Puede que no sea compatible.",
        pluginUnresponsive: "El plugin no responde; se canceló la carga.",
        pluginNotLoaded:
          "{{name}} no está cargado, así que no se puede activar. Añádelo de nuevo para cargarlo.",
        pluginLoadCrashed:
          "No se pudo cargar este plugin (se bloqueó al cargarse). Puede que no sea compatible.",
        pluginInitCrashed:
          "No se pudo preparar este plugin (se bloqueó al iniciarse). Puede que no sea compatible.",
        pluginLoadFailed: "No se pudo cargar este plugin: {{detail}}",
        pluginInitFailed: "No se pudo preparar este plugin: {{detail}}",
        pluginEditorFailed:
          "La ventana del plugin falló al mostrarse y se cerró. La ventana de este plugin no se puede abrir.",
        pluginVendorUnsupported: "Los plugins de Waves aún no son compatibles.",
        fileMissing: "No se encontró «{{name}}». Puede que se haya movido, renombrado o borrado",
        fileUnreadable:
          "No se pudo abrir «{{name}}». Comprueba que sigue ahí y que tienes permiso para leerlo",
        notAudio:
          "«{{name}}» no es un archivo de audio que se pueda reproducir. Elige un archivo MP3, WAV, FLAC, OGG o M4A",
        outOfMemory: "No había memoria suficiente. Cierra otros programas e inténtalo de nuevo",
        network:
          "No se pudo conectar con el servicio en línea. Comprueba tu conexión a internet e inténtalo de nuevo",
        timeout: "El servicio en línea no respondió a tiempo. Inténtalo de nuevo",
        signInPortHeld:
          "El puerto {{port}}, que usa el inicio de sesión de Discord, lo ocupa otro programa. Cierra ese programa o elige otro puerto con la variable de entorno VANTOR_DISCORD_REDIRECT_PORT y regístralo también como redirección de la aplicación de Discord",
      },
    },
  },
  de: {
    app: {
      backendError: {
        libraryFromNewerVersion:
          "Die Liedbibliothek (songs.enc) wurde von einer neueren Version von Vantor Studio gespeichert und kann mit dieser nicht geöffnet werden. Die Datei bleibt unverändert",
        libraryReadOnly:
          "Die Liedbibliothek (songs.enc) wurde von einer neueren Version von Vantor Studio gespeichert. Damit nichts darin verloren geht, speichert diese Version keine Änderungen",
        communityReadOnly:
          "Die Community-Daten (community.json) wurden von einer neueren Version von Vantor Studio gespeichert. Damit nichts darin verloren geht, speichert diese Version keine Änderungen",
        setlistFull: "Eine Setlist fasst höchstens 5.000 Lieder",
        setlistTooLong: "Eine Setlist mit mehr als 5.000 Liedern kann nicht geladen werden",
        authTimeout: "Zeitüberschreitung bei der Anmeldung (2 Minuten)",
        profileFetchFailed: "Profil konnte nicht abgerufen werden",
        tokenEmpty: "Das Anmelde-Token ist leer",
        stateMismatch:
          "Die Anmeldung konnte nicht bestätigt werden: Die Antwort des Browsers passt nicht. Bitte versuche es erneut",
        captureTooShort:
          "Die aufgenommene Audiospur ist zu kurz (mindestens 10 Sekunden abspielen)",
        encryptFailed: "Verschlüsselung fehlgeschlagen: {{detail}}",
        decryptFailed: "Entschlüsselung fehlgeschlagen: {{detail}}",
        songNotFound: "Song nicht gefunden: {{detail}}",
        analysisFailed: "Analyse fehlgeschlagen: {{detail}}",
        syncroomLaunchFailed: "SYNCROOM konnte nicht gestartet werden: {{detail}}",
        syncroomNotFound: "SYNCROOM 2 wurde nicht gefunden. Bitte manuell starten",
        exportFailed: "Export fehlgeschlagen: {{detail}}",
        importFailed: "Import fehlgeschlagen: {{detail}}",
        overlayStartFailed: "Der Overlay-Server konnte nicht starten: {{detail}}",
        serverAuthError: "Server-Authentifizierungsfehler ({{status}})",
        pluginNotAFile: "Keine Plug-in-Datei gefunden, Laden abgebrochen: {{detail}}",
        pluginCheckNotRun:
          "Das Plug-in konnte vor dem Laden nicht geprüft werden, Laden abgebrochen. Bitte das Programm neu starten.",
        pluginCheckFailed:
          "Das Plug-in hat die Prüfung vor dem Laden nicht bestanden, Laden abgebrochen: {{detail}}",
        pluginCheckCrashed:
          "Das Plug-in ist bei der Prüfung vor dem Laden abgestürzt, Laden abgebrochen. Es ist womöglich nicht kompatibel.",
        pluginUnresponsive: "Das Plug-in reagiert nicht, Laden abgebrochen.",
        pluginNotLoaded:
          "{{name}} ist nicht geladen und kann daher nicht eingeschaltet werden. Füge es erneut hinzu, um es zu laden.",
        pluginLoadCrashed:
          "Dieses Plug-in ließ sich nicht laden (Absturz beim Laden). Es ist womöglich nicht kompatibel.",
        pluginInitCrashed:
          "Dieses Plug-in ließ sich nicht einrichten (Absturz beim Start). Es ist womöglich nicht kompatibel.",
        pluginLoadFailed: "Dieses Plug-in ließ sich nicht laden: {{detail}}",
        pluginInitFailed: "Dieses Plug-in ließ sich nicht einrichten: {{detail}}",
        pluginEditorFailed:
          "Das Fenster des Plug-ins ist beim Anzeigen gescheitert und wurde geschlossen. Es lässt sich nicht öffnen.",
        pluginVendorUnsupported: "Waves-Plug-ins werden noch nicht unterstützt.",
        fileMissing:
          "„{{name}}“ wurde nicht gefunden. Vielleicht wurde die Datei verschoben, umbenannt oder gelöscht",
        fileUnreadable:
          "„{{name}}“ ließ sich nicht öffnen. Prüfe, ob die Datei noch da ist und du sie lesen darfst",
        notAudio:
          "„{{name}}“ ist keine abspielbare Audiodatei. Wähle eine MP3-, WAV-, FLAC-, OGG- oder M4A-Datei",
        outOfMemory:
          "Dafür reichte der Arbeitsspeicher nicht. Schließe andere Programme und versuche es erneut",
        network:
          "Der Online-Dienst ist nicht erreichbar. Prüfe deine Internetverbindung und versuche es erneut",
        timeout: "Der Online-Dienst hat nicht rechtzeitig geantwortet. Bitte versuche es erneut",
        signInPortHeld:
          "Port {{port}}, den die Discord-Anmeldung nutzt, belegt ein anderes Programm. Beende dieses Programm oder wähle mit der Umgebungsvariable VANTOR_DISCORD_REDIRECT_PORT einen anderen Port und trage ihn auch als Weiterleitung der Discord-Anwendung ein",
      },
    },
  },
  fr: {
    app: {
      backendError: {
        libraryFromNewerVersion:
          "La bibliothèque de chansons (songs.enc) a été enregistrée par une version plus récente de Vantor Studio et celle-ci ne peut pas l’ouvrir. Le fichier est laissé tel quel",
        libraryReadOnly:
          "La bibliothèque de chansons (songs.enc) a été enregistrée par une version plus récente de Vantor Studio. Pour que rien ne s’y perde, cette version n’y enregistre aucun changement",
        communityReadOnly:
          "Les données de la communauté (community.json) ont été enregistrées par une version plus récente de Vantor Studio. Pour que rien ne s’y perde, cette version n’y enregistre aucun changement",
        setlistFull: "Une setlist contient au plus 5 000 chansons",
        setlistTooLong: "Une setlist de plus de 5 000 chansons ne peut pas être chargée",
        authTimeout: "La connexion a expiré (2 minutes)",
        profileFetchFailed: "Impossible de récupérer le profil",
        tokenEmpty: "Le jeton de connexion est vide",
        stateMismatch:
          "La connexion n'a pas pu être vérifiée : la réponse du navigateur ne correspond pas. Veuillez réessayer",
        captureTooShort: "L'audio capturé est trop court (lisez au moins 10 secondes)",
        encryptFailed: "Échec du chiffrement : {{detail}}",
        decryptFailed: "Échec du déchiffrement : {{detail}}",
        songNotFound: "Titre introuvable : {{detail}}",
        analysisFailed: "Échec de l'analyse : {{detail}}",
        syncroomLaunchFailed: "Impossible de lancer SYNCROOM : {{detail}}",
        syncroomNotFound: "SYNCROOM 2 est introuvable. Lancez-le manuellement",
        exportFailed: "Échec de l'export : {{detail}}",
        importFailed: "Échec de l'import : {{detail}}",
        overlayStartFailed: "Le serveur de l'overlay n'a pas pu démarrer : {{detail}}",
        serverAuthError: "Erreur d'authentification du serveur ({{status}})",
        pluginNotAFile: "Fichier du plug-in introuvable, chargement annulé : {{detail}}",
        pluginCheckNotRun:
          "Le plug-in n'a pas pu être vérifié avant le chargement, chargement annulé. Redémarrez le programme.",
        pluginCheckFailed:
          "Le plug-in n'a pas passé la vérification avant le chargement, chargement annulé : {{detail}}",
        pluginCheckCrashed:
          "Le plug-in a planté pendant la vérification avant le chargement, chargement annulé. Il n'est peut-être pas compatible.",
        pluginUnresponsive: "Le plug-in ne répond pas, chargement annulé.",
        pluginNotLoaded:
          "{{name}} n’est pas chargé ; il ne peut donc pas être activé. Ajoutez-le à nouveau pour le charger.",
        pluginLoadCrashed:
          "Impossible de charger ce plug-in (plantage pendant le chargement). Il n'est peut-être pas compatible.",
        pluginInitCrashed:
          "Impossible de préparer ce plug-in (plantage au démarrage). Il n'est peut-être pas compatible.",
        pluginLoadFailed: "Impossible de charger ce plug-in : {{detail}}",
        pluginInitFailed: "Impossible de préparer ce plug-in : {{detail}}",
        pluginEditorFailed:
          "La fenêtre du plug-in a échoué à l'affichage et a été fermée. La fenêtre de ce plug-in ne peut pas s'ouvrir.",
        pluginVendorUnsupported: "Les plug-ins Waves ne sont pas encore pris en charge.",
        fileMissing:
          "« {{name}} » est introuvable. Il a peut-être été déplacé, renommé ou supprimé",
        fileUnreadable:
          "« {{name}} » n’a pas pu être ouvert. Vérifiez qu’il existe encore et que vous avez le droit de le lire",
        notAudio:
          "« {{name}} » n’est pas un fichier audio lisible. Choisissez un fichier MP3, WAV, FLAC, OGG ou M4A",
        outOfMemory: "La mémoire était insuffisante. Fermez d’autres programmes et réessayez",
        network:
          "Le service en ligne est injoignable. Vérifiez votre connexion Internet et réessayez",
        timeout: "Le service en ligne n’a pas répondu à temps. Veuillez réessayer",
        signInPortHeld:
          "Le port {{port}}, qu’utilise la connexion Discord, est occupé par un autre programme. Fermez ce programme, ou choisissez un autre port avec la variable d’environnement VANTOR_DISCORD_REDIRECT_PORT et enregistrez-le aussi comme redirection de l’application Discord",
      },
    },
  },
});
