import { defineTexts } from "@/shared/i18n";

/** The stream session's notices, the footer clock's song count and YouTube's missing names (namespace "stream"). */
export const streamMessageTexts = defineTexts({
  ja: {
    stream: {
      sessionErrors: {
        notLinked:
          "配信チャンネルが未連携です。設定 →「YouTube」→「配信チャンネルを連携」から連携してください（配信検知に使用します）。",
        scopeMissing:
          "YouTube 連携の認証を確認できませんでした。設定 →「YouTube」→「配信チャンネルを連携」から再連携してください（認証は一定時間で失効します）。※配信がまだ開始されていない場合は、YT Studio で配信開始後に LIVE を ON にしてください。",
        rateLimit: "YouTube API の利用上限に達しました。しばらくしてから再度お試しください。",
        network: "YouTube への接続に失敗しました。通信状況を確認のうえ再度お試しください。",
        noBroadcast:
          "YouTube で配信中の動画が見つかりません。 YT Studio で「ライブ配信を開始」を押してから LIVE トグルを ON にしてください",
        guestNoLive:
          "LIVE はログインして YouTube チャンネルを連携したアカウントで使えます: 配信を検知して、各曲の時刻を記録します。ゲストのままリハーサルで歌えます — 配信に音が出るかは画面下の表示のとおりで、設定 →「オーディオ」→「リハーサル中もメイン出力に音を出す」で決まります。",
      },
      serviceSilent:
        "サービスが応答していません。接続を少しずつ間隔をあけて再試行します。今回の配信の曲はこのパソコンに保存され、つながり次第送信されます。",
      timecodeButton: { songCount: "{{count}}曲" },
      youtubeNames: { untitledBroadcast: "(無題の配信)", unknownChannel: "(チャンネル名不明)" },
    },
  },
  en: {
    stream: {
      sessionErrors: {
        notLinked:
          "No broadcast channel is linked. Link one under Settings → “YouTube” → “Link broadcast channel” (it is used to detect your stream).",
        scopeMissing:
          "The YouTube link could not be verified. Link again under Settings → “YouTube” → “Link broadcast channel” (the authorization expires after a while). If your stream has not started yet, start it in YT Studio first, then turn LIVE on.",
        rateLimit: "The YouTube API usage limit has been reached. Please try again later.",
        network: "Could not connect to YouTube. Please check your connection and try again.",
        noBroadcast:
          "No live video was found on YouTube. Press “Go live” in YT Studio, then turn the LIVE toggle on.",
        guestNoLive:
          "LIVE works for a signed-in account with a linked YouTube channel: it finds your stream and marks the time of each song in it. As a guest you sing in rehearsal — the bar at the bottom shows whether the stream hears you, as set by Settings → “Audio” → “Keep the main output on during rehearsal”.",
      },
      serviceSilent:
        "The service is not answering. Vantor Studio tries again less and less often; this stream's songs are kept on this computer and sent once it answers.",
      timecodeButton: { songCount: "{{count}} ♪" },
      youtubeNames: { untitledBroadcast: "(Untitled stream)", unknownChannel: "(Unknown channel)" },
    },
  },
  "zh-TW": {
    stream: {
      sessionErrors: {
        notLinked:
          "尚未連結直播頻道。請從 設定 →「YouTube」→「連結直播頻道」進行連結（用於偵測直播）。",
        scopeMissing:
          "無法確認 YouTube 連結的授權。請從 設定 →「YouTube」→「連結直播頻道」重新連結（授權會在一段時間後失效）。※若尚未開始直播，請先在 YT Studio 開始直播，再將 LIVE 打開。",
        rateLimit: "已達 YouTube API 的使用上限。請稍後再試。",
        network: "無法連線到 YouTube。請確認網路狀態後再試。",
        noBroadcast:
          "在 YouTube 上找不到直播中的影片。請在 YT Studio 按下「開始直播」後，再將 LIVE 開關打開",
        guestNoLive:
          "LIVE 需登入並連結 YouTube 頻道的帳號才能使用：它會偵測直播並記錄每首歌的時間。訪客可以在彩排中演唱 — 直播是否聽得到你，請看畫面下方的顯示，由 設定 →「音訊」→「彩排時也保持主輸出」決定。",
      },
      serviceSilent:
        "服務沒有回應。將逐漸拉長間隔重新嘗試；本次直播的歌曲會保存在這台電腦上，恢復連線後再送出。",
      timecodeButton: { songCount: "{{count}}首" },
      youtubeNames: { untitledBroadcast: "(未命名的直播)", unknownChannel: "(頻道名稱不明)" },
    },
  },
  ko: {
    stream: {
      sessionErrors: {
        notLinked:
          "방송 채널이 연동되어 있지 않습니다. 설정 →「YouTube」→「방송 채널 연동」에서 연동해 주세요 (방송 감지에 사용합니다).",
        scopeMissing:
          "YouTube 연동 인증을 확인하지 못했습니다. 설정 →「YouTube」→「방송 채널 연동」에서 다시 연동해 주세요 (인증은 일정 시간이 지나면 만료됩니다). ※ 아직 방송을 시작하지 않았다면 YT Studio에서 방송을 시작한 뒤 LIVE를 켜 주세요.",
        rateLimit: "YouTube API 사용 한도에 도달했습니다. 잠시 후 다시 시도해 주세요.",
        network: "YouTube에 연결하지 못했습니다. 네트워크 상태를 확인한 뒤 다시 시도해 주세요.",
        noBroadcast:
          "YouTube에서 방송 중인 동영상을 찾을 수 없습니다. YT Studio에서 「라이브 스트리밍 시작」을 누른 뒤 LIVE 토글을 켜 주세요",
        guestNoLive:
          "LIVE는 로그인하고 YouTube 채널을 연동한 계정에서 쓸 수 있습니다: 방송을 감지해 곡마다 시각을 기록합니다. 게스트는 리허설에서 노래할 수 있습니다 — 방송에 소리가 나가는지는 화면 아래 표시를 보세요. 설정 →「오디오」→「리허설 중에도 메인 출력 유지」로 정합니다.",
      },
      serviceSilent:
        "서비스가 응답하지 않습니다. 간격을 점점 늘려 다시 시도하며, 이번 방송의 곡은 이 컴퓨터에 보관했다가 연결되면 보냅니다.",
      timecodeButton: { songCount: "{{count}}곡" },
      youtubeNames: { untitledBroadcast: "(제목 없는 방송)", unknownChannel: "(채널 이름 불명)" },
    },
  },
  id: {
    stream: {
      sessionErrors: {
        notLinked:
          "Belum ada kanal siaran yang ditautkan. Tautkan di Pengaturan → “YouTube” → “Tautkan kanal siaran” (dipakai untuk mendeteksi siaran).",
        scopeMissing:
          "Tautan YouTube tidak dapat diverifikasi. Tautkan ulang di Pengaturan → “YouTube” → “Tautkan kanal siaran” (otorisasi kedaluwarsa setelah beberapa waktu). Jika siaran belum dimulai, mulai dulu di YT Studio, lalu nyalakan LIVE.",
        rateLimit: "Batas penggunaan YouTube API tercapai. Silakan coba lagi nanti.",
        network: "Gagal terhubung ke YouTube. Periksa koneksi Anda lalu coba lagi.",
        noBroadcast:
          "Video yang sedang disiarkan tidak ditemukan di YouTube. Tekan “Mulai siaran langsung” di YT Studio, lalu nyalakan tombol LIVE.",
        guestNoLive:
          "LIVE berfungsi untuk akun yang masuk dengan kanal YouTube tertaut: ia menemukan siaran Anda dan mencatat waktu setiap lagu di dalamnya. Sebagai tamu Anda bernyanyi dalam latihan — bilah di bawah menunjukkan apakah siaran mendengar Anda, sesuai Pengaturan → “Audio” → “Tetap nyalakan keluaran utama saat latihan”.",
      },
      serviceSilent:
        "Layanan tidak menjawab. Vantor Studio mencoba lagi dengan jeda yang makin panjang; lagu siaran ini disimpan di komputer ini dan dikirim begitu layanan menjawab.",
      timecodeButton: { songCount: "{{count}} ♪" },
      youtubeNames: {
        untitledBroadcast: "(Siaran tanpa judul)",
        unknownChannel: "(Nama kanal tidak diketahui)",
      },
    },
  },
  es: {
    stream: {
      sessionErrors: {
        notLinked:
          "No hay ningún canal de emisión vinculado. Vincúlalo en Configuración → «YouTube» → «Vincular canal de emisión» (se usa para detectar la emisión).",
        scopeMissing:
          "No se pudo verificar la vinculación con YouTube. Vuelve a vincular en Configuración → «YouTube» → «Vincular canal de emisión» (la autorización caduca pasado un tiempo). Si la emisión aún no ha empezado, iníciala primero en YT Studio y luego activa LIVE.",
        rateLimit:
          "Se alcanzó el límite de uso de la API de YouTube. Inténtalo de nuevo más tarde.",
        network: "No se pudo conectar con YouTube. Comprueba la conexión e inténtalo de nuevo.",
        noBroadcast:
          "No se encontró ningún vídeo en directo en YouTube. Pulsa «Emitir en directo» en YT Studio y luego activa el interruptor LIVE.",
        guestNoLive:
          "LIVE funciona con una cuenta con sesión iniciada y un canal de YouTube vinculado: encuentra tu emisión y marca el momento de cada canción. Como invitado cantas en ensayo — la barra inferior muestra si la emisión te oye, según Ajustes → «Audio» → «Mantener la salida principal durante el ensayo».",
      },
      serviceSilent:
        "El servicio no responde. Vantor Studio lo reintenta cada vez con menos frecuencia; las canciones de esta emisión se guardan en este equipo y se envían en cuanto responda.",
      timecodeButton: { songCount: "{{count}} ♪" },
      youtubeNames: {
        untitledBroadcast: "(Emisión sin título)",
        unknownChannel: "(Canal desconocido)",
      },
    },
  },
  de: {
    stream: {
      sessionErrors: {
        notLinked:
          "Es ist kein Übertragungskanal verknüpft. Verknüpfe ihn unter Einstellungen → „YouTube“ → „Übertragungskanal verknüpfen“ (damit wird dein Stream erkannt).",
        scopeMissing:
          "Die YouTube-Verknüpfung konnte nicht bestätigt werden. Verknüpfe erneut unter Einstellungen → „YouTube“ → „Übertragungskanal verknüpfen“ (die Freigabe läuft nach einiger Zeit ab). Läuft der Stream noch nicht, starte ihn zuerst in YT Studio und schalte dann LIVE ein.",
        rateLimit:
          "Das Nutzungslimit der YouTube-API ist erreicht. Bitte versuche es später erneut.",
        network: "Keine Verbindung zu YouTube. Bitte prüfe die Verbindung und versuche es erneut.",
        noBroadcast:
          "Auf YouTube wurde kein laufendes Live-Video gefunden. Drücke in YT Studio auf „Livestream starten“ und schalte dann den LIVE-Schalter ein.",
        guestNoLive:
          "LIVE gibt es für ein angemeldetes Konto mit verknüpftem YouTube-Kanal: Es erkennt deinen Stream und merkt sich, wann darin jeder Song beginnt. Als Gast singst du in der Probe – die Leiste unten zeigt, ob der Stream dich hört; das legt Einstellungen → „Audio“ → „Hauptausgang auch während der Probe“ fest.",
      },
      serviceSilent:
        "Der Dienst antwortet nicht. Vantor Studio versucht es in immer größeren Abständen erneut; die Lieder dieses Streams bleiben auf diesem Computer und werden gesendet, sobald er antwortet.",
      timecodeButton: { songCount: "{{count}} ♪" },
      youtubeNames: {
        untitledBroadcast: "(Stream ohne Titel)",
        unknownChannel: "(Unbekannter Kanal)",
      },
    },
  },
  fr: {
    stream: {
      sessionErrors: {
        notLinked:
          "Aucune chaîne de diffusion n’est liée. Liez-en une dans Paramètres → « YouTube » → « Lier la chaîne de diffusion » (elle sert à détecter le direct).",
        scopeMissing:
          "Impossible de vérifier la liaison YouTube. Liez à nouveau dans Paramètres → « YouTube » → « Lier la chaîne de diffusion » (l’autorisation expire au bout d’un moment). Si le direct n’a pas encore commencé, lancez-le d’abord dans YT Studio, puis activez LIVE.",
        rateLimit:
          "La limite d’utilisation de l’API YouTube est atteinte. Veuillez réessayer plus tard.",
        network: "Connexion à YouTube impossible. Vérifiez votre connexion et réessayez.",
        noBroadcast:
          "Aucune vidéo en direct trouvée sur YouTube. Appuyez sur « Passer au direct » dans YT Studio, puis activez l’interrupteur LIVE.",
        guestNoLive:
          "LIVE fonctionne avec un compte connecté et une chaîne YouTube liée : il trouve votre live et note le moment de chaque chanson. En invité, vous chantez en répétition — la barre du bas indique si le live vous entend, selon Réglages → « Audio » → « Garder la sortie principale pendant la répétition ».",
      },
      serviceSilent:
        "Le service ne répond pas. Vantor Studio réessaie de moins en moins souvent ; les chansons de ce direct sont gardées sur cet ordinateur et envoyées dès qu'il répond.",
      timecodeButton: { songCount: "{{count}} ♪" },
      youtubeNames: {
        untitledBroadcast: "(Direct sans titre)",
        unknownChannel: "(Chaîne inconnue)",
      },
    },
  },
});
