import { defineTexts } from "@/shared/i18n";

/** The stream timecode screens (namespace "stream"). */
export const streamTexts = defineTexts({
  ja: {
    stream: {
      header: { title: "配信タイムコード", liveBadge: "配信中", close: "閉じる" },
      usageHint: {
        title: "使い方（YouTube限定）",
        step1: "YouTube Studio で配信枠を立てる",
        step2: "OBS で「配信を開始」",
        step3Strong: "YouTube Studio で「ライブ配信を開始」",
        step3Note: "(= このタイミングを0:00に設定します)",
        step4Pre: "VANTOR 左上の ",
        step4Strong: "「モード切替」トグル",
        step4Post: " を ON → タイムコード記録開始",
        step5: "セットリストから歌うと、曲ごとのタイムコードが自動で記録されます",
        step6: "配信終了後: YouTube Studio で「配信を終了」→ OBS の配信停止",
        step7Pre: "VANTOR の ",
        step7Strong: "「モード切替」",
        step7Post: " トグルを OFF に戻す → タイムコード記録完了",
        footnotePre:
          "💡 0:00 の基準は YouTube アーカイブの 0:00 と一致するようにチャンネルから情報を自動取得しています。（テスト段階）VANTOR の モード切替 は ",
        footnoteStrong: "YouTubeStudio の「ライブ配信を開始」を押した後",
        footnotePost: " に ON にしてください (枠立ての段階では検知されません)。",
      },
      currentSession: {
        elapsedLabel: "経過時間",
        copyChapters: "YT 概要欄をコピー",
        markersHeading: "曲マーカー ({{count}})",
        noMarkers: "まだマーカーがありません。セットリストから曲を歌い始めると自動で記録されます。",
        removeMarkerTitle: "このマーカーを削除",
      },
      youtubeLink: { linkedTitle: "YouTube 連動済", linkedDesc: "0:00 = アーカイブの 0:00 と一致" },
      history: {
        heading: "履歴 ({{count}})",
        clearAll: "すべて削除",
        clearAllConfirm: "履歴をすべて削除しますか?",
        songsCount: "{{count}} 曲",
        copy: "コピー",
      },
      exportModal: {
        title: "YouTube 概要欄 チャプター",
        linkedStatus: "YT 連動済 (アーカイブと同期)",
        notLinkedStatus: "⚠ YT 未連動 — VANTOR ローカル時計ベース",
        validNotice:
          "YouTube チャプターとして有効です（{{count}} 区切り）。概要欄に貼るだけで目次になります。",
        invalidNotice:
          "YouTube がチャプターを表示するには時刻が 3 つ以上必要です（配信開始＋2曲以上）。現在 {{count}} 個 — 貼っても目次にならない可能性があります。",
        pasteHint:
          "このテキストを YouTube アーカイブの概要欄にペーストすると、自動でチャプターとして認識されます。",
        includeArtistLabel: "アーティスト名を含める",
        copyButton: "コピー",
        copiedButton: "✓ コピーしました",
        editInStudioButton: "Studio で概要欄を編集",
        editInStudioTitleEnabled: "YouTube Studio でこの動画の編集ページを開きます",
        postCopyHint: "コピー → 「Studio で概要欄を編集」→ 概要欄に貼り付けて保存。",
        closeButton: "閉じる",
      },
    },
    app: {
      startupBroadcast: {
        title: "YouTube で配信中",
        elapsed: "約 {{min}} 分前から配信中",
        question: "LIVE モードに切り替えてタイムコード記録を開始しますか?",
        questionNote: "(= VANTOR の「リハ」を OFF に)",
        later: "あとで",
        switchToLive: "LIVE モードに切り替え",
      },
    },
  },
  en: {
    stream: {
      header: { title: "Stream Timecode", liveBadge: "LIVE", close: "Close" },
      usageHint: {
        title: "How to use (YouTube only)",
        step1: "Set up a stream slot in YouTube Studio",
        step2: 'In OBS, click "Start Streaming"',
        step3Strong: 'In YouTube Studio, "Go Live"',
        step3Note: "(= this sets this moment as 0:00)",
        step4Pre: "At the top-left of VANTOR, turn on the ",
        step4Strong: '"Mode" toggle',
        step4Post: " → timecode recording starts",
        step5: "As you sing from the setlist, a timecode is recorded automatically for each song",
        step6:
          'After the stream ends: click "End stream" in YouTube Studio → stop streaming in OBS',
        step7Pre: "Turn the ",
        step7Strong: '"Mode"',
        step7Post: " toggle in VANTOR back off → timecode recording finishes",
        footnotePre:
          "💡 0:00 is fetched automatically from your channel to match the YouTube archive's 0:00 (beta). Turn on VANTOR's Mode toggle ",
        footnoteStrong: 'after clicking "Go Live" in YouTube Studio',
        footnotePost: " (it can't be detected while the stream slot is still being set up).",
      },
      currentSession: {
        elapsedLabel: "Elapsed",
        copyChapters: "Copy YT description",
        markersHeading: "Song markers ({{count}})",
        noMarkers:
          "No markers yet. They'll be recorded automatically once you start singing from the setlist.",
        removeMarkerTitle: "Remove this marker",
      },
      youtubeLink: {
        linkedTitle: "Linked to YouTube",
        linkedDesc: "0:00 matches the archive's 0:00",
      },
      history: {
        heading: "History ({{count}})",
        clearAll: "Delete all",
        clearAllConfirm: "Delete all history?",
        songsCount: "{{count}} songs",
        copy: "Copy",
      },
      exportModal: {
        title: "YouTube Description Chapters",
        linkedStatus: "Linked to YouTube (synced with archive)",
        notLinkedStatus: "⚠ Not linked to YouTube — based on VANTOR's local clock",
        validNotice:
          "Valid as YouTube chapters ({{count}} entries). Just paste it into the description to get a table of contents.",
        invalidNotice:
          "YouTube requires at least 3 timestamps to show chapters (stream start + 2 or more songs). Currently {{count}} — pasting it may not produce a table of contents.",
        pasteHint:
          "Pasting this text into your YouTube archive's description will be automatically recognized as chapters.",
        includeArtistLabel: "Include artist names",
        copyButton: "Copy",
        copiedButton: "✓ Copied",
        editInStudioButton: "Edit description in Studio",
        editInStudioTitleEnabled: "Opens this video's edit page in YouTube Studio",
        postCopyHint: 'Copy → "Edit description in Studio" → paste into the description and save.',
        closeButton: "Close",
      },
    },
    app: {
      startupBroadcast: {
        title: "Live on YouTube",
        elapsed: "Started about {{min}} minute(s) ago",
        question: "Switch to LIVE mode and start timecode recording?",
        questionNote: "(= turns VANTOR's Rehearsal OFF)",
        later: "Later",
        switchToLive: "Switch to LIVE mode",
      },
    },
  },
  "zh-TW": {
    stream: {
      header: { title: "直播時間碼", liveBadge: "直播中", close: "關閉" },
      usageHint: {
        title: "使用方式（僅限 YouTube）",
        step1: "在 YouTube Studio 建立直播時段",
        step2: "在 OBS 按下「開始串流」",
        step3Strong: "在 YouTube Studio 按下「開始直播」",
        step3Note: "(= 以此時刻作為 0:00)",
        step4Pre: "將 VANTOR 左上方的 ",
        step4Strong: "「切換模式」開關",
        step4Post: " 打開 → 開始記錄時間碼",
        step5: "從歌單演唱時，會自動記錄每首歌的時間碼",
        step6: "直播結束後：在 YouTube Studio 按「結束直播」→ 停止 OBS 串流",
        step7Pre: "將 VANTOR 的 ",
        step7Strong: "「切換模式」",
        step7Post: " 開關關閉 → 時間碼記錄完成",
        footnotePre:
          "💡 0:00 的基準會自動從頻道取得，以便與 YouTube 封存影片的 0:00 一致。（測試階段）請在 ",
        footnoteStrong: "於 YouTube Studio 按下「開始直播」之後",
        footnotePost: " 再打開 VANTOR 的切換模式（建立時段階段無法偵測）。",
      },
      currentSession: {
        elapsedLabel: "經過時間",
        copyChapters: "複製 YT 說明欄",
        markersHeading: "歌曲標記 ({{count}})",
        noMarkers: "尚無標記。從歌單開始演唱後會自動記錄。",
        removeMarkerTitle: "刪除此標記",
      },
      youtubeLink: { linkedTitle: "已連動 YouTube", linkedDesc: "0:00 = 與封存影片的 0:00 一致" },
      history: {
        heading: "記錄 ({{count}})",
        clearAll: "全部刪除",
        clearAllConfirm: "要刪除所有記錄嗎？",
        songsCount: "{{count}} 首",
        copy: "複製",
      },
      exportModal: {
        title: "YouTube 說明欄章節",
        linkedStatus: "已連動 YT（與封存影片同步）",
        notLinkedStatus: "⚠ 未連動 YT — 以 VANTOR 本機時鐘為準",
        validNotice: "可作為 YouTube 章節使用（{{count}} 段）。貼到說明欄即可成為目錄。",
        invalidNotice:
          "YouTube 需要至少 3 個時間點才會顯示章節（開始直播＋2 首以上）。目前 {{count}} 個 — 貼上後可能不會成為目錄。",
        pasteHint: "將這段文字貼到 YouTube 封存影片的說明欄，就會自動辨識為章節。",
        includeArtistLabel: "包含歌手名稱",
        copyButton: "複製",
        copiedButton: "✓ 已複製",
        editInStudioButton: "在 Studio 編輯說明欄",
        editInStudioTitleEnabled: "在 YouTube Studio 開啟此影片的編輯頁面",
        postCopyHint: "複製 →「在 Studio 編輯說明欄」→ 貼到說明欄並儲存。",
        closeButton: "關閉",
      },
    },
    app: {
      startupBroadcast: {
        title: "YouTube 直播中",
        elapsed: "約 {{min}} 分鐘前開始直播",
        question: "要切換到 LIVE 模式並開始記錄時間碼嗎？",
        questionNote: "(= 關閉 VANTOR 的「彩排」)",
        later: "稍後",
        switchToLive: "切換到 LIVE 模式",
      },
    },
  },
  ko: {
    stream: {
      header: { title: "방송 타임코드", liveBadge: "방송 중", close: "닫기" },
      usageHint: {
        title: "사용 방법 (YouTube 전용)",
        step1: "YouTube Studio에서 방송 예약을 만듭니다",
        step2: 'OBS에서 "방송 시작"',
        step3Strong: 'YouTube Studio에서 "라이브 스트리밍 시작"',
        step3Note: "(= 이 시점을 0:00으로 설정합니다)",
        step4Pre: "VANTOR 왼쪽 위의 ",
        step4Strong: '"모드 전환" 토글',
        step4Post: "을 ON → 타임코드 기록 시작",
        step5: "세트리스트에서 노래하면 곡마다 타임코드가 자동으로 기록됩니다",
        step6: '방송 종료 후: YouTube Studio에서 "스트리밍 종료" → OBS 방송 중지',
        step7Pre: "VANTOR의 ",
        step7Strong: '"모드 전환"',
        step7Post: " 토글을 OFF로 → 타임코드 기록 완료",
        footnotePre:
          "💡 0:00 기준은 YouTube 아카이브의 0:00과 맞도록 채널에서 자동으로 가져옵니다. (테스트 단계) VANTOR의 모드 전환은 ",
        footnoteStrong: 'YouTube Studio에서 "라이브 스트리밍 시작"을 누른 뒤',
        footnotePost: "에 ON으로 해 주세요 (예약 단계에서는 감지되지 않습니다).",
      },
      currentSession: {
        elapsedLabel: "경과 시간",
        copyChapters: "YT 설명란 복사",
        markersHeading: "곡 마커 ({{count}})",
        noMarkers: "아직 마커가 없습니다. 세트리스트에서 노래를 시작하면 자동으로 기록됩니다.",
        removeMarkerTitle: "이 마커 삭제",
      },
      youtubeLink: { linkedTitle: "YouTube 연동됨", linkedDesc: "0:00 = 아카이브의 0:00과 일치" },
      history: {
        heading: "기록 ({{count}})",
        clearAll: "모두 삭제",
        clearAllConfirm: "기록을 모두 삭제할까요?",
        songsCount: "{{count}}곡",
        copy: "복사",
      },
      exportModal: {
        title: "YouTube 설명란 챕터",
        linkedStatus: "YT 연동됨 (아카이브와 동기화)",
        notLinkedStatus: "⚠ YT 미연동 — VANTOR 로컬 시계 기준",
        validNotice:
          "YouTube 챕터로 사용할 수 있습니다 ({{count}}개 구간). 설명란에 붙여 넣기만 하면 목차가 됩니다.",
        invalidNotice:
          "YouTube가 챕터를 표시하려면 시간이 3개 이상 필요합니다 (방송 시작 + 2곡 이상). 현재 {{count}}개 — 붙여 넣어도 목차가 되지 않을 수 있습니다.",
        pasteHint:
          "이 텍스트를 YouTube 아카이브의 설명란에 붙여 넣으면 자동으로 챕터로 인식됩니다.",
        includeArtistLabel: "아티스트 이름 포함",
        copyButton: "복사",
        copiedButton: "✓ 복사했습니다",
        editInStudioButton: "Studio에서 설명란 편집",
        editInStudioTitleEnabled: "YouTube Studio에서 이 동영상의 편집 페이지를 엽니다",
        postCopyHint: '복사 → "Studio에서 설명란 편집" → 설명란에 붙여 넣고 저장.',
        closeButton: "닫기",
      },
    },
    app: {
      startupBroadcast: {
        title: "YouTube 방송 중",
        elapsed: "약 {{min}}분 전부터 방송 중",
        question: "LIVE 모드로 전환하고 타임코드 기록을 시작할까요?",
        questionNote: '(= VANTOR의 "리허설"을 OFF로)',
        later: "나중에",
        switchToLive: "LIVE 모드로 전환",
      },
    },
  },
  id: {
    stream: {
      header: { title: "Timecode Siaran", liveBadge: "LIVE", close: "Tutup" },
      usageHint: {
        title: "Cara pakai (khusus YouTube)",
        step1: "Siapkan slot siaran di YouTube Studio",
        step2: 'Di OBS, klik "Start Streaming"',
        step3Strong: 'Di YouTube Studio, "Mulai siaran langsung"',
        step3Note: "(= momen ini menjadi 0:00)",
        step4Pre: "Di kiri atas VANTOR, nyalakan ",
        step4Strong: 'toggle "Mode"',
        step4Post: " → perekaman timecode dimulai",
        step5: "Saat bernyanyi dari setlist, timecode tiap lagu tercatat otomatis",
        step6: 'Setelah siaran: klik "Akhiri siaran" di YouTube Studio → hentikan streaming di OBS',
        step7Pre: "Matikan lagi toggle ",
        step7Strong: '"Mode"',
        step7Post: " di VANTOR → perekaman timecode selesai",
        footnotePre:
          "💡 Titik 0:00 diambil otomatis dari kanal Anda agar sama dengan 0:00 arsip YouTube (uji coba). Nyalakan toggle Mode VANTOR ",
        footnoteStrong: 'setelah menekan "Mulai siaran langsung" di YouTube Studio',
        footnotePost: " (tidak terdeteksi selama slot siaran baru disiapkan).",
      },
      currentSession: {
        elapsedLabel: "Berjalan",
        copyChapters: "Salin deskripsi YT",
        markersHeading: "Penanda lagu ({{count}})",
        noMarkers:
          "Belum ada penanda. Akan tercatat otomatis saat Anda mulai bernyanyi dari setlist.",
        removeMarkerTitle: "Hapus penanda ini",
      },
      youtubeLink: { linkedTitle: "Tertaut ke YouTube", linkedDesc: "0:00 sama dengan 0:00 arsip" },
      history: {
        heading: "Riwayat ({{count}})",
        clearAll: "Hapus semua",
        clearAllConfirm: "Hapus semua riwayat?",
        songsCount: "{{count}} lagu",
        copy: "Salin",
      },
      exportModal: {
        title: "Bab Deskripsi YouTube",
        linkedStatus: "Tertaut ke YT (sinkron dengan arsip)",
        notLinkedStatus: "⚠ Belum tertaut ke YT — berdasarkan jam lokal VANTOR",
        validNotice:
          "Sah sebagai bab YouTube ({{count}} bagian). Cukup tempel di deskripsi untuk mendapat daftar isi.",
        invalidNotice:
          "YouTube butuh minimal 3 stempel waktu untuk menampilkan bab (mulai siaran + 2 lagu atau lebih). Saat ini {{count}} — menempelkannya mungkin tidak menghasilkan daftar isi.",
        pasteHint:
          "Tempel teks ini di deskripsi arsip YouTube Anda dan akan dikenali otomatis sebagai bab.",
        includeArtistLabel: "Sertakan nama artis",
        copyButton: "Salin",
        copiedButton: "✓ Tersalin",
        editInStudioButton: "Edit deskripsi di Studio",
        editInStudioTitleEnabled: "Membuka halaman edit video ini di YouTube Studio",
        postCopyHint: 'Salin → "Edit deskripsi di Studio" → tempel di deskripsi lalu simpan.',
        closeButton: "Tutup",
      },
    },
    app: {
      startupBroadcast: {
        title: "Siaran langsung di YouTube",
        elapsed: "Dimulai sekitar {{min}} menit lalu",
        question: "Beralih ke mode LIVE dan mulai merekam timecode?",
        questionNote: "(= mematikan Latihan di VANTOR)",
        later: "Nanti",
        switchToLive: "Beralih ke mode LIVE",
      },
    },
  },
  es: {
    stream: {
      header: { title: "Código de tiempo del directo", liveBadge: "EN DIRECTO", close: "Cerrar" },
      usageHint: {
        title: "Cómo se usa (solo YouTube)",
        step1: "Prepara una emisión en YouTube Studio",
        step2: 'En OBS, pulsa "Iniciar transmisión"',
        step3Strong: 'En YouTube Studio, "Emitir en directo"',
        step3Note: "(= este momento queda como 0:00)",
        step4Pre: "Arriba a la izquierda de VANTOR, activa el ",
        step4Strong: 'interruptor "Modo"',
        step4Post: " → empieza el registro del código de tiempo",
        step5:
          "Al cantar desde la lista, se registra automáticamente un código de tiempo por canción",
        step6:
          'Al terminar: pulsa "Finalizar emisión" en YouTube Studio → detén la transmisión en OBS',
        step7Pre: "Vuelve a apagar el interruptor ",
        step7Strong: '"Modo"',
        step7Post: " de VANTOR → termina el registro",
        footnotePre:
          "💡 El 0:00 se obtiene automáticamente de tu canal para coincidir con el 0:00 del archivo de YouTube (beta). Activa el interruptor Modo de VANTOR ",
        footnoteStrong: 'después de pulsar "Emitir en directo" en YouTube Studio',
        footnotePost: " (mientras la emisión solo está preparada no se detecta).",
      },
      currentSession: {
        elapsedLabel: "Transcurrido",
        copyChapters: "Copiar descripción de YT",
        markersHeading: "Marcas de canciones ({{count}})",
        noMarkers: "Aún no hay marcas. Se registran solas cuando empiezas a cantar desde la lista.",
        removeMarkerTitle: "Quitar esta marca",
      },
      youtubeLink: {
        linkedTitle: "Vinculado a YouTube",
        linkedDesc: "0:00 coincide con el 0:00 del archivo",
      },
      history: {
        heading: "Historial ({{count}})",
        clearAll: "Borrar todo",
        clearAllConfirm: "¿Borrar todo el historial?",
        songsCount: "{{count}} canciones",
        copy: "Copiar",
      },
      exportModal: {
        title: "Capítulos para la descripción de YouTube",
        linkedStatus: "Vinculado a YT (sincronizado con el archivo)",
        notLinkedStatus: "⚠ Sin vincular a YT — según el reloj local de VANTOR",
        validNotice:
          "Válido como capítulos de YouTube ({{count}} entradas). Pégalo en la descripción y tendrás un índice.",
        invalidNotice:
          "YouTube necesita al menos 3 marcas de tiempo para mostrar capítulos (inicio + 2 canciones o más). Ahora hay {{count}}: puede que no se forme un índice.",
        pasteHint:
          "Si pegas este texto en la descripción del archivo de YouTube, se reconocerá como capítulos.",
        includeArtistLabel: "Incluir artistas",
        copyButton: "Copiar",
        copiedButton: "✓ Copiado",
        editInStudioButton: "Editar descripción en Studio",
        editInStudioTitleEnabled: "Abre la página de edición de este vídeo en YouTube Studio",
        postCopyHint:
          'Copiar → "Editar descripción en Studio" → pégalo en la descripción y guarda.',
        closeButton: "Cerrar",
      },
    },
    app: {
      startupBroadcast: {
        title: "En directo en YouTube",
        elapsed: "Empezó hace unos {{min}} minutos",
        question: "¿Pasar al modo LIVE y empezar a registrar el código de tiempo?",
        questionNote: "(= apaga el Ensayo de VANTOR)",
        later: "Más tarde",
        switchToLive: "Pasar al modo LIVE",
      },
    },
  },
  de: {
    stream: {
      header: { title: "Stream-Timecode", liveBadge: "LIVE", close: "Schließen" },
      usageHint: {
        title: "So geht's (nur YouTube)",
        step1: "In YouTube Studio einen Stream anlegen",
        step2: 'In OBS auf "Streaming starten" klicken',
        step3Strong: 'In YouTube Studio "Livestream starten"',
        step3Note: "(= dieser Moment wird 0:00)",
        step4Pre: "Oben links in VANTOR den ",
        step4Strong: 'Schalter "Modus"',
        step4Post: " einschalten → die Timecode-Aufzeichnung beginnt",
        step5: "Beim Singen aus der Setlist wird je Song automatisch ein Timecode aufgezeichnet",
        step6: 'Nach dem Stream: in YouTube Studio "Stream beenden" → Streaming in OBS stoppen',
        step7Pre: "Den ",
        step7Strong: '"Modus"',
        step7Post: "-Schalter in VANTOR wieder ausschalten → die Aufzeichnung ist fertig",
        footnotePre:
          "💡 0:00 wird automatisch von deinem Kanal geholt, damit es zur 0:00 des YouTube-Archivs passt (Beta). Schalte den Modus-Schalter von VANTOR ",
        footnoteStrong: 'erst nach "Livestream starten" in YouTube Studio',
        footnotePost: " ein (solange der Stream nur angelegt ist, wird er nicht erkannt).",
      },
      currentSession: {
        elapsedLabel: "Vergangen",
        copyChapters: "YT-Beschreibung kopieren",
        markersHeading: "Song-Marker ({{count}})",
        noMarkers:
          "Noch keine Marker. Sie werden automatisch gesetzt, sobald du aus der Setlist singst.",
        removeMarkerTitle: "Diesen Marker entfernen",
      },
      youtubeLink: {
        linkedTitle: "Mit YouTube verknüpft",
        linkedDesc: "0:00 entspricht 0:00 im Archiv",
      },
      history: {
        heading: "Verlauf ({{count}})",
        clearAll: "Alle löschen",
        clearAllConfirm: "Den ganzen Verlauf löschen?",
        songsCount: "{{count}} Songs",
        copy: "Kopieren",
      },
      exportModal: {
        title: "Kapitel für die YouTube-Beschreibung",
        linkedStatus: "Mit YT verknüpft (synchron zum Archiv)",
        notLinkedStatus: "⚠ Nicht mit YT verknüpft — nach der lokalen Uhr von VANTOR",
        validNotice:
          "Als YouTube-Kapitel gültig ({{count}} Einträge). Einfach in die Beschreibung einfügen, schon gibt es ein Inhaltsverzeichnis.",
        invalidNotice:
          "YouTube zeigt Kapitel erst ab 3 Zeitmarken (Streamstart + mindestens 2 Songs). Derzeit {{count}} — eingefügt ergibt das womöglich kein Inhaltsverzeichnis.",
        pasteHint:
          "Füge diesen Text in die Beschreibung deines YouTube-Archivs ein; er wird automatisch als Kapitel erkannt.",
        includeArtistLabel: "Künstler angeben",
        copyButton: "Kopieren",
        copiedButton: "✓ Kopiert",
        editInStudioButton: "Beschreibung in Studio bearbeiten",
        editInStudioTitleEnabled: "Öffnet die Bearbeitungsseite dieses Videos in YouTube Studio",
        postCopyHint:
          'Kopieren → "Beschreibung in Studio bearbeiten" → in die Beschreibung einfügen und speichern.',
        closeButton: "Schließen",
      },
    },
    app: {
      startupBroadcast: {
        title: "Live auf YouTube",
        elapsed: "Läuft seit etwa {{min}} Minute(n)",
        question: "In den LIVE-Modus wechseln und die Timecode-Aufzeichnung starten?",
        questionNote: "(= schaltet die Probe von VANTOR AUS)",
        later: "Später",
        switchToLive: "In den LIVE-Modus wechseln",
      },
    },
  },
  fr: {
    stream: {
      header: { title: "Timecode du live", liveBadge: "EN DIRECT", close: "Fermer" },
      usageHint: {
        title: "Mode d’emploi (YouTube uniquement)",
        step1: "Préparez un live dans YouTube Studio",
        step2: "Dans OBS, cliquez sur « Commencer le streaming »",
        step3Strong: "Dans YouTube Studio, « Passer au direct »",
        step3Note: "(= ce moment devient 0:00)",
        step4Pre: "En haut à gauche de VANTOR, activez ",
        step4Strong: "l’interrupteur « Mode »",
        step4Post: " → l’enregistrement du timecode commence",
        step5:
          "En chantant depuis la setlist, un timecode est enregistré automatiquement pour chaque titre",
        step6:
          "Après le live : « Arrêter le direct » dans YouTube Studio → arrêtez le streaming dans OBS",
        step7Pre: "Désactivez à nouveau l’interrupteur ",
        step7Strong: "« Mode »",
        step7Post: " de VANTOR → l’enregistrement est terminé",
        footnotePre:
          "💡 Le 0:00 est récupéré automatiquement depuis votre chaîne pour correspondre au 0:00 de l’archive YouTube (bêta). Activez l’interrupteur Mode de VANTOR ",
        footnoteStrong: "après avoir cliqué sur « Passer au direct » dans YouTube Studio",
        footnotePost: " (un live seulement préparé n’est pas détecté).",
      },
      currentSession: {
        elapsedLabel: "Écoulé",
        copyChapters: "Copier la description YT",
        markersHeading: "Repères de titres ({{count}})",
        noMarkers:
          "Aucun repère pour l’instant. Ils s’enregistrent dès que vous chantez depuis la setlist.",
        removeMarkerTitle: "Supprimer ce repère",
      },
      youtubeLink: { linkedTitle: "Lié à YouTube", linkedDesc: "0:00 = le 0:00 de l’archive" },
      history: {
        heading: "Historique ({{count}})",
        clearAll: "Tout supprimer",
        clearAllConfirm: "Supprimer tout l’historique ?",
        songsCount: "{{count}} titres",
        copy: "Copier",
      },
      exportModal: {
        title: "Chapitres pour la description YouTube",
        linkedStatus: "Lié à YT (synchronisé avec l’archive)",
        notLinkedStatus: "⚠ Non lié à YT — d’après l’horloge locale de VANTOR",
        validNotice:
          "Valide comme chapitres YouTube ({{count}} entrées). Collez-le dans la description pour obtenir une table des matières.",
        invalidNotice:
          "YouTube exige au moins 3 horodatages pour afficher des chapitres (début + 2 titres ou plus). Actuellement {{count}} : le collage risque de ne pas donner de table des matières.",
        pasteHint:
          "Collez ce texte dans la description de l’archive YouTube : il sera reconnu comme chapitres.",
        includeArtistLabel: "Inclure les artistes",
        copyButton: "Copier",
        copiedButton: "✓ Copié",
        editInStudioButton: "Modifier la description dans Studio",
        editInStudioTitleEnabled:
          "Ouvre la page de modification de cette vidéo dans YouTube Studio",
        postCopyHint:
          "Copier → « Modifier la description dans Studio » → collez dans la description et enregistrez.",
        closeButton: "Fermer",
      },
    },
    app: {
      startupBroadcast: {
        title: "En direct sur YouTube",
        elapsed: "Commencé il y a environ {{min}} minute(s)",
        question: "Passer en mode LIVE et démarrer l’enregistrement du timecode ?",
        questionNote: "(= désactive la Répétition de VANTOR)",
        later: "Plus tard",
        switchToLive: "Passer en mode LIVE",
      },
    },
  },
});
