export const id: Record<string, string> = {
  "tonalisPanel.saveFailed": "Gagal menyimpan hasil analisis (hanya berlaku di layar ini)",
  "tonalisPanel.closeTitle": "Tutup",
  "tonalisPanel.sourceYoutube": "Audio YouTube (dianalisis sambil diputar)",
  "tonalisPanel.sourceMissing":
    "Belum ada sumber audio (atur path lokal atau URL YouTube dari edit)",
  "tonalisPanel.reanalyze": "Analisis ulang",
  "tonalisPanel.analyze": "Analisis",
  "tonalisPanel.otherSongAnalyzing": "Lagu lain ({{songTitle}}) sedang dianalisis",
  "tonalisPanel.ytAutoOpenHint": "Membuka pemutar YouTube otomatis untuk memutar dan merekam audio",
  "tonalisPanel.reanalyzeYt": "Analisis ulang (putar YT)",
  "tonalisPanel.analyzeYt": "Analisis (putar YT)",
  "tonalisPanel.capturingStatus": "Merekam — {{time}} terekam",
  "tonalisPanel.capturingDescription":
    "Merekam audio yang diputar di pemutar YouTube. Analisis dimulai otomatis saat lagu selesai. Panel ini boleh ditutup (akan ada pemberitahuan saat selesai). Audio tidak disimpan dan dibuang setelah analisis.",
  "tonalisPanel.captureMinHint": "Rekam setidaknya 10 detik",
  "tonalisPanel.captureFinishHint": "Analisis dengan yang sudah terekam",
  "tonalisPanel.finishNow": "Analisis sekarang",
  "tonalisPanel.cancel": "Batal",
  "tonalisPanel.finishingStatus":
    "Menganalisis… (tetap berjalan walau ditutup, akan ada pemberitahuan saat selesai)",
  "tonalisPanel.otherJobBanner":
    "Lagu lain “{{songTitle}}” sedang dianalisis — lagu ini bisa dianalisis setelahnya",
  "tonalisPanel.emptyStateHint": "Belum dianalisis.",
  "tonalisPanel.emptyLocalHint":
    "Tekan “Analisis” untuk mendeteksi progresi akor, BPM, dan kunci secara otomatis.",
  "tonalisPanel.emptyYoutubeHint":
    "Tekan “Analisis (putar YT)” untuk membuka pemutar YouTube otomatis — analisis berjalan setelah lagu selesai diputar. Panel ini boleh ditutup.",
  "tonalisPanel.modulationLabel": "Modulasi",
  "tonalisPanel.modulationCount": "{{count}}",
  "tonalisPanel.modulationDetail": "{{time}} {{from}} → {{to}}",
  "tonalisPanel.applyKeyTitleEnabled": "Terapkan kunci yang terdeteksi ke skala",
  "tonalisPanel.applyKeyTitleDisabled": "Tambahkan PITCH VESKAR ke rantai efek untuk memakainya",
  "tonalisPanel.applyKeyButton": "Terapkan kunci ini",
  "tonalisPanel.autoKeyTitle":
    "Saat bernyanyi, skala otomatis mengikuti kunci hasil analisis di posisi putar (termasuk modulasi dan perubahan kunci setlist)",
  "tonalisPanel.autoKeyLabel": "AUTO KEY (ikut otomatis)",
  "tonalisPanel.sourceCapture": "Rekaman pemutaran",
  "tonalisPanel.sourceLocalAnalysis": "Analisis lokal",
  "tonalisPanel.bpmConfidence": " · keyakinan BPM {{value}}",
  "tonalisPanel.keyConfidence": " / keyakinan kunci {{value}}",
  "tonalisPanel.bpmUnsure": "tempo belum pasti",
  "tonalisPanel.chordList": "Urutan akor",
  "tonalisToast.summaryKey": "Kunci {{key}}",
  "tonalisToast.summaryModulations": "Modulasi {{count}}",
  "tonalisToast.analysisDone": "analisis selesai",
  "tonalisToast.analysisFailed": "analisis gagal",
  "tonalisToast.viewResultHint": "Hasilnya bisa dilihat dari ikon kunci di lagu Melodex",
};
