import type { TextSet } from "@/shared/i18n";

/** The report screen's texts (namespace "report"). */
export const reportTexts: TextSet = {
  ja: {
    report: {
      header: {
        title: "報告",
        close: "閉じる",
      },
      greeting: {
        withName: "{{name}}様、いつもご利用ありがとうございます。",
        withoutName: "いつもご利用ありがとうございます。",
        askKind: "どのようなご報告ですか？",
      },
      kind: {
        bug: "バグを見つけた",
        errorFreeze: "エラー・フリーズが起きた",
        improvement: "改善してほしい",
        other: "その他の要望",
      },
      bot: {
        askField: "どの分野で起きていますか？",
        askDetail: "できるだけ詳しく教えてください。",
        askScreenshot1: "スクリーンショットなどがあれば貼り付けてください (任意)。",
        askScreenshot2: "貼り付け: Ctrl+V / もしくは下の画像ボタンから添付。なしならスキップ。",
        confirmSubmit: "以上の内容で送信しますか？",
      },
      category: {
        voice: "マイク・声",
        bgm: "BGM",
        youtube: "YouTube",
        melodex: "曲リスト",
        setlist: "セットリスト",
        plugin: "プラグイン",
        audioSettings: "オーディオ設定",
        account: "アカウント",
        uiGeneral: "画面全般",
        other: "その他",
      },
      screenshot: {
        attachButton: "画像を添付 ({{count}}/{{max}})",
        next: "次へ",
        remove: "削除",
      },
      confirm: {
        cancel: "キャンセル",
        submit: "送信する",
        submitting: "送信中…",
      },
      textInput: {
        placeholderDefault: "ここに入力…",
        submit: "送る",
        hintSubmit: "Ctrl+Enter で送信",
      },
      userReply: {
        screenshotAttached: "スクショ {{count}} 枚を添付",
        noScreenshot: "(スクショなし)",
      },
      errors: {
        maxAttachments: "添付は最大 {{max}} 件までです",
        attachmentTooLarge: "画像が大きすぎます (5MB 以下に圧縮してください)",
        notAnImage: "画像ファイルだけを添付できます",
        networkError:
          "ネットワークに接続できませんでした。 通信状況を確認してから再送してください。",
        timeoutError: "サーバーからの応答がありませんでした。 少し時間を置いて再送してください。",
        submitFailed: "送信に失敗しました: {{detail}}",
      },
      body: {
        field: "【分野】{{value}}",
        detail: "【内容】\n{{value}}",
      },
      viewer: {
        save: "保存",
        close: "閉じる",
      },
      draftBanner: {
        message:
          "前回の入力途中の内容を復元しました（画像の添付は復元されないため、必要なら再添付してください）",
        restart: "最初からやり直す",
      },
    },
  },
  en: {
    report: {
      header: {
        title: "Report",
        close: "Close",
      },
      greeting: {
        withName: "Hi {{name}}, thanks for using VANTOR.",
        withoutName: "Thanks for using VANTOR.",
        askKind: "What would you like to report?",
      },
      kind: {
        bug: "I found a bug",
        errorFreeze: "An error or freeze occurred",
        improvement: "I'd like an improvement",
        other: "Another request",
      },
      bot: {
        askField: "Which area is this related to?",
        askDetail: "Please describe it in as much detail as possible.",
        askScreenshot1: "Please attach a screenshot if you have one (optional).",
        askScreenshot2:
          "Paste with Ctrl+V, or use the image button below. Skip if you don't have one.",
        confirmSubmit: "Send this report?",
      },
      category: {
        voice: "Microphone & voice",
        bgm: "Backing music",
        youtube: "YouTube",
        melodex: "Song list",
        setlist: "Set list",
        plugin: "Plug-ins",
        audioSettings: "Audio settings",
        account: "Account",
        uiGeneral: "The screens in general",
        other: "Other",
      },
      screenshot: {
        attachButton: "Attach image ({{count}}/{{max}})",
        next: "Next",
        remove: "Remove",
      },
      confirm: {
        cancel: "Cancel",
        submit: "Send",
        submitting: "Sending…",
      },
      textInput: {
        placeholderDefault: "Type here…",
        submit: "Send",
        hintSubmit: "Ctrl+Enter to send",
      },
      userReply: {
        screenshotAttached: "Attached {{count}} screenshot(s)",
        noScreenshot: "(No screenshot)",
      },
      errors: {
        maxAttachments: "You can attach up to {{max}} files.",
        attachmentTooLarge: "This image is too large (please compress it to under 5MB).",
        notAnImage: "Only image files can be attached.",
        networkError:
          "Couldn't connect to the network. Please check your connection and try again.",
        timeoutError: "No response from the server. Please wait a moment and try again.",
        submitFailed: "Failed to send: {{detail}}",
      },
      body: {
        field: "[Area] {{value}}",
        detail: "[Details]\n{{value}}",
      },
      viewer: {
        save: "Save",
        close: "Close",
      },
      draftBanner: {
        message:
          "We restored your previous unfinished report (attached images aren't restored, so attach them again if needed).",
        restart: "Start over",
      },
    },
  },
  "zh-TW": {
    report: {
      header: {
        title: "回報",
        close: "關閉",
      },
      greeting: {
        withName: "{{name}}，感謝您一直以來的使用。",
        withoutName: "感謝您一直以來的使用。",
        askKind: "請問要回報什麼？",
      },
      kind: {
        bug: "發現錯誤",
        errorFreeze: "發生錯誤或當機",
        improvement: "希望改善",
        other: "其他需求",
      },
      bot: {
        askField: "是哪個部分發生的？",
        askDetail: "請盡量詳細說明。",
        askScreenshot1: "如有截圖請貼上（可省略）。",
        askScreenshot2: "以 Ctrl+V 貼上，或使用下方的圖片按鈕。沒有的話請略過。",
        confirmSubmit: "要以上述內容送出嗎？",
      },
      category: {
        voice: "麥克風・人聲",
        bgm: "背景音樂",
        youtube: "YouTube",
        melodex: "歌曲清單",
        setlist: "歌單",
        plugin: "外掛",
        audioSettings: "音訊設定",
        account: "帳號",
        uiGeneral: "畫面整體",
        other: "其他",
      },
      screenshot: {
        attachButton: "附加圖片（{{count}}/{{max}}）",
        next: "下一步",
        remove: "刪除",
      },
      confirm: {
        cancel: "取消",
        submit: "送出",
        submitting: "送出中…",
      },
      textInput: {
        placeholderDefault: "在此輸入…",
        submit: "送出",
        hintSubmit: "按 Ctrl+Enter 送出",
      },
      userReply: {
        screenshotAttached: "附加 {{count}} 張截圖",
        noScreenshot: "（沒有截圖）",
      },
      errors: {
        maxAttachments: "最多可附加 {{max}} 個檔案",
        attachmentTooLarge: "圖片太大（請壓縮到 5MB 以下）",
        notAnImage: "只能附加圖片檔",
        networkError: "無法連線到網路。請確認連線後再試一次。",
        timeoutError: "伺服器沒有回應。請稍候再試。",
        submitFailed: "送出失敗：{{detail}}",
      },
      body: {
        field: "【分類】{{value}}",
        detail: "【內容】\n{{value}}",
      },
      viewer: {
        save: "儲存",
        close: "關閉",
      },
      draftBanner: {
        message: "已還原上次未完成的內容（附加的圖片不會還原，如有需要請重新附加）",
        restart: "重新開始",
      },
    },
  },
  ko: {
    report: {
      header: {
        title: "신고",
        close: "닫기",
      },
      greeting: {
        withName: "{{name}}님, 항상 이용해 주셔서 감사합니다.",
        withoutName: "항상 이용해 주셔서 감사합니다.",
        askKind: "어떤 내용을 신고하시겠어요?",
      },
      kind: {
        bug: "버그를 찾았어요",
        errorFreeze: "오류나 멈춤이 발생했어요",
        improvement: "개선해 주세요",
        other: "기타 요청",
      },
      bot: {
        askField: "어느 영역에서 발생했나요?",
        askDetail: "가능한 한 자세히 알려 주세요.",
        askScreenshot1: "스크린샷이 있으면 붙여 넣어 주세요 (선택).",
        askScreenshot2: "Ctrl+V로 붙여 넣거나 아래 이미지 버튼을 사용하세요. 없으면 건너뛰세요.",
        confirmSubmit: "이 내용으로 보낼까요?",
      },
      category: {
        voice: "마이크·목소리",
        bgm: "배경 음악",
        youtube: "YouTube",
        melodex: "곡 목록",
        setlist: "세트리스트",
        plugin: "플러그인",
        audioSettings: "오디오 설정",
        account: "계정",
        uiGeneral: "화면 전반",
        other: "기타",
      },
      screenshot: {
        attachButton: "이미지 첨부 ({{count}}/{{max}})",
        next: "다음",
        remove: "삭제",
      },
      confirm: {
        cancel: "취소",
        submit: "보내기",
        submitting: "보내는 중…",
      },
      textInput: {
        placeholderDefault: "여기에 입력…",
        submit: "보내기",
        hintSubmit: "Ctrl+Enter로 보내기",
      },
      userReply: {
        screenshotAttached: "스크린샷 {{count}}장 첨부",
        noScreenshot: "(스크린샷 없음)",
      },
      errors: {
        maxAttachments: "최대 {{max}}개까지 첨부할 수 있습니다",
        attachmentTooLarge: "이미지가 너무 큽니다 (5MB 이하로 줄여 주세요)",
        notAnImage: "이미지 파일만 첨부할 수 있습니다",
        networkError: "네트워크에 연결할 수 없습니다. 연결을 확인한 뒤 다시 보내 주세요.",
        timeoutError: "서버에서 응답이 없습니다. 잠시 후 다시 보내 주세요.",
        submitFailed: "보내지 못했습니다: {{detail}}",
      },
      body: {
        field: "【분야】{{value}}",
        detail: "【내용】\n{{value}}",
      },
      viewer: {
        save: "저장",
        close: "닫기",
      },
      draftBanner: {
        message:
          "이전에 작성하던 내용을 복원했습니다 (첨부 이미지는 복원되지 않으니 필요하면 다시 첨부해 주세요)",
        restart: "처음부터 다시",
      },
    },
  },
  id: {
    report: {
      header: {
        title: "Laporan",
        close: "Tutup",
      },
      greeting: {
        withName: "Halo {{name}}, terima kasih telah menggunakan VANTOR.",
        withoutName: "Terima kasih telah menggunakan VANTOR.",
        askKind: "Apa yang ingin Anda laporkan?",
      },
      kind: {
        bug: "Saya menemukan bug",
        errorFreeze: "Terjadi error atau macet",
        improvement: "Saya ingin perbaikan",
        other: "Permintaan lain",
      },
      bot: {
        askField: "Di bagian mana ini terjadi?",
        askDetail: "Jelaskan sedetail mungkin.",
        askScreenshot1: "Lampirkan tangkapan layar jika ada (opsional).",
        askScreenshot2:
          "Tempel dengan Ctrl+V, atau gunakan tombol gambar di bawah. Lewati jika tidak ada.",
        confirmSubmit: "Kirim laporan ini?",
      },
      category: {
        voice: "Mikrofon & suara",
        bgm: "Musik latar",
        youtube: "YouTube",
        melodex: "Daftar lagu",
        setlist: "Setlist",
        plugin: "Plugin",
        audioSettings: "Pengaturan audio",
        account: "Akun",
        uiGeneral: "Tampilan umum",
        other: "Lainnya",
      },
      screenshot: {
        attachButton: "Lampirkan gambar ({{count}}/{{max}})",
        next: "Berikutnya",
        remove: "Hapus",
      },
      confirm: {
        cancel: "Batal",
        submit: "Kirim",
        submitting: "Mengirim…",
      },
      textInput: {
        placeholderDefault: "Ketik di sini…",
        submit: "Kirim",
        hintSubmit: "Ctrl+Enter untuk mengirim",
      },
      userReply: {
        screenshotAttached: "Melampirkan {{count}} tangkapan layar",
        noScreenshot: "(Tanpa tangkapan layar)",
      },
      errors: {
        maxAttachments: "Maksimal {{max}} lampiran.",
        attachmentTooLarge: "Gambar terlalu besar (kompres hingga di bawah 5MB).",
        notAnImage: "Hanya file gambar yang dapat dilampirkan.",
        networkError: "Tidak dapat terhubung ke jaringan. Periksa koneksi lalu coba lagi.",
        timeoutError: "Tidak ada respons dari server. Tunggu sebentar lalu coba lagi.",
        submitFailed: "Gagal mengirim: {{detail}}",
      },
      body: {
        field: "[Bagian] {{value}}",
        detail: "[Rincian]\n{{value}}",
      },
      viewer: {
        save: "Simpan",
        close: "Tutup",
      },
      draftBanner: {
        message:
          "Laporan yang belum selesai telah dipulihkan (lampiran gambar tidak dipulihkan, lampirkan lagi bila perlu).",
        restart: "Mulai ulang",
      },
    },
  },
  es: {
    report: {
      header: {
        title: "Informe",
        close: "Cerrar",
      },
      greeting: {
        withName: "Hola, {{name}}: gracias por usar VANTOR.",
        withoutName: "Gracias por usar VANTOR.",
        askKind: "¿Qué quieres informar?",
      },
      kind: {
        bug: "Encontré un error",
        errorFreeze: "Hubo un error o se congeló",
        improvement: "Quiero una mejora",
        other: "Otra solicitud",
      },
      bot: {
        askField: "¿Con qué área está relacionado?",
        askDetail: "Descríbelo con el mayor detalle posible.",
        askScreenshot1: "Adjunta una captura si tienes una (opcional).",
        askScreenshot2: "Pega con Ctrl+V o usa el botón de imagen de abajo. Omítelo si no tienes.",
        confirmSubmit: "¿Enviar este informe?",
      },
      category: {
        voice: "Micrófono y voz",
        bgm: "Música de fondo",
        youtube: "YouTube",
        melodex: "Lista de canciones",
        setlist: "Setlist",
        plugin: "Plugins",
        audioSettings: "Ajustes de audio",
        account: "Cuenta",
        uiGeneral: "La interfaz en general",
        other: "Otro",
      },
      screenshot: {
        attachButton: "Adjuntar imagen ({{count}}/{{max}})",
        next: "Siguiente",
        remove: "Quitar",
      },
      confirm: {
        cancel: "Cancelar",
        submit: "Enviar",
        submitting: "Enviando…",
      },
      textInput: {
        placeholderDefault: "Escribe aquí…",
        submit: "Enviar",
        hintSubmit: "Ctrl+Enter para enviar",
      },
      userReply: {
        screenshotAttached: "{{count}} captura(s) adjunta(s)",
        noScreenshot: "(Sin captura)",
      },
      errors: {
        maxAttachments: "Puedes adjuntar hasta {{max}} archivos.",
        attachmentTooLarge: "La imagen es demasiado grande (comprímela a menos de 5 MB).",
        notAnImage: "Solo se pueden adjuntar imágenes.",
        networkError: "No se pudo conectar a la red. Comprueba la conexión e inténtalo de nuevo.",
        timeoutError: "El servidor no respondió. Espera un momento e inténtalo de nuevo.",
        submitFailed: "No se pudo enviar: {{detail}}",
      },
      body: {
        field: "[Área] {{value}}",
        detail: "[Detalles]\n{{value}}",
      },
      viewer: {
        save: "Guardar",
        close: "Cerrar",
      },
      draftBanner: {
        message:
          "Restauramos tu informe sin terminar (las imágenes adjuntas no se restauran; vuelve a adjuntarlas si hace falta).",
        restart: "Empezar de nuevo",
      },
    },
  },
  de: {
    report: {
      header: {
        title: "Meldung",
        close: "Schließen",
      },
      greeting: {
        withName: "Hallo {{name}}, danke, dass du VANTOR nutzt.",
        withoutName: "Danke, dass du VANTOR nutzt.",
        askKind: "Was möchtest du melden?",
      },
      kind: {
        bug: "Ich habe einen Fehler gefunden",
        errorFreeze: "Ein Fehler oder Einfrieren trat auf",
        improvement: "Ich wünsche mir eine Verbesserung",
        other: "Ein anderer Wunsch",
      },
      bot: {
        askField: "Welchen Bereich betrifft es?",
        askDetail: "Beschreibe es bitte so genau wie möglich.",
        askScreenshot1: "Füge gern einen Screenshot hinzu (optional).",
        askScreenshot2: "Mit Strg+V einfügen oder die Bildtaste unten nutzen. Sonst überspringen.",
        confirmSubmit: "Diese Meldung senden?",
      },
      category: {
        voice: "Mikrofon & Stimme",
        bgm: "Hintergrundmusik",
        youtube: "YouTube",
        melodex: "Songliste",
        setlist: "Setlist",
        plugin: "Plug-ins",
        audioSettings: "Audioeinstellungen",
        account: "Konto",
        uiGeneral: "Oberfläche allgemein",
        other: "Sonstiges",
      },
      screenshot: {
        attachButton: "Bild anhängen ({{count}}/{{max}})",
        next: "Weiter",
        remove: "Entfernen",
      },
      confirm: {
        cancel: "Abbrechen",
        submit: "Senden",
        submitting: "Wird gesendet…",
      },
      textInput: {
        placeholderDefault: "Hier eingeben…",
        submit: "Senden",
        hintSubmit: "Strg+Enter zum Senden",
      },
      userReply: {
        screenshotAttached: "{{count}} Screenshot(s) angehängt",
        noScreenshot: "(Kein Screenshot)",
      },
      errors: {
        maxAttachments: "Höchstens {{max}} Anhänge.",
        attachmentTooLarge: "Das Bild ist zu groß (bitte unter 5 MB verkleinern).",
        notAnImage: "Nur Bilddateien können angehängt werden.",
        networkError: "Keine Verbindung zum Netzwerk. Bitte prüfe die Verbindung und sende erneut.",
        timeoutError: "Keine Antwort vom Server. Bitte warte kurz und sende erneut.",
        submitFailed: "Senden fehlgeschlagen: {{detail}}",
      },
      body: {
        field: "[Bereich] {{value}}",
        detail: "[Details]\n{{value}}",
      },
      viewer: {
        save: "Speichern",
        close: "Schließen",
      },
      draftBanner: {
        message:
          "Deine unfertige Meldung wurde wiederhergestellt (angehängte Bilder nicht – hänge sie bei Bedarf erneut an).",
        restart: "Neu beginnen",
      },
    },
  },
  fr: {
    report: {
      header: {
        title: "Signalement",
        close: "Fermer",
      },
      greeting: {
        withName: "Bonjour {{name}}, merci d'utiliser VANTOR.",
        withoutName: "Merci d'utiliser VANTOR.",
        askKind: "Que souhaitez-vous signaler ?",
      },
      kind: {
        bug: "J'ai trouvé un bug",
        errorFreeze: "Une erreur ou un blocage est survenu",
        improvement: "J'aimerais une amélioration",
        other: "Autre demande",
      },
      bot: {
        askField: "Quel domaine est concerné ?",
        askDetail: "Décrivez-le le plus précisément possible.",
        askScreenshot1: "Joignez une capture d'écran si vous en avez une (facultatif).",
        askScreenshot2: "Collez avec Ctrl+V ou utilisez le bouton image ci-dessous. Sinon, passez.",
        confirmSubmit: "Envoyer ce signalement ?",
      },
      category: {
        voice: "Micro et voix",
        bgm: "Musique de fond",
        youtube: "YouTube",
        melodex: "Liste de chansons",
        setlist: "Setlist",
        plugin: "Plug-ins",
        audioSettings: "Réglages audio",
        account: "Compte",
        uiGeneral: "L'interface en général",
        other: "Autre",
      },
      screenshot: {
        attachButton: "Joindre une image ({{count}}/{{max}})",
        next: "Suivant",
        remove: "Retirer",
      },
      confirm: {
        cancel: "Annuler",
        submit: "Envoyer",
        submitting: "Envoi…",
      },
      textInput: {
        placeholderDefault: "Saisissez ici…",
        submit: "Envoyer",
        hintSubmit: "Ctrl+Entrée pour envoyer",
      },
      userReply: {
        screenshotAttached: "{{count}} capture(s) jointe(s)",
        noScreenshot: "(Pas de capture)",
      },
      errors: {
        maxAttachments: "Jusqu'à {{max}} pièces jointes.",
        attachmentTooLarge: "L'image est trop grande (compressez-la sous 5 Mo).",
        notAnImage: "Seules les images peuvent être jointes.",
        networkError: "Connexion au réseau impossible. Vérifiez votre connexion et réessayez.",
        timeoutError: "Le serveur n'a pas répondu. Patientez un instant et réessayez.",
        submitFailed: "Échec de l'envoi : {{detail}}",
      },
      body: {
        field: "[Domaine] {{value}}",
        detail: "[Détails]\n{{value}}",
      },
      viewer: {
        save: "Enregistrer",
        close: "Fermer",
      },
      draftBanner: {
        message:
          "Votre signalement inachevé a été restauré (les images jointes ne le sont pas ; joignez-les à nouveau si besoin).",
        restart: "Recommencer",
      },
    },
  },
};
