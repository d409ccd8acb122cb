export const en: Record<string, string> = {
  "tonalisPanel.saveFailed": "Failed to save the analysis result (it's only valid on this screen)",
  "tonalisPanel.closeTitle": "Close",
  "tonalisPanel.sourceYoutube": "YouTube audio (analyzed while playing)",
  "tonalisPanel.sourceMissing":
    "No audio source registered (set a local path or YouTube URL from edit)",
  "tonalisPanel.reanalyze": "Re-analyze",
  "tonalisPanel.analyze": "Analyze",
  "tonalisPanel.otherSongAnalyzing": "Another song ({{songTitle}}) is being analyzed",
  "tonalisPanel.ytAutoOpenHint": "Automatically opens the YouTube player to play and capture audio",
  "tonalisPanel.reanalyzeYt": "Re-analyze (YT playback)",
  "tonalisPanel.analyzeYt": "Analyze (YT playback)",
  "tonalisPanel.capturingStatus": "Capturing — {{time}} captured",
  "tonalisPanel.capturingDescription":
    "Capturing audio playing in the YouTube player. Analysis starts automatically when the song ends. It's fine to close this panel (you'll be notified when done). Audio is not saved and is discarded after analysis.",
  "tonalisPanel.captureMinHint": "Please capture at least 10 seconds",
  "tonalisPanel.captureFinishHint": "Analyze using what's captured so far",
  "tonalisPanel.finishNow": "Analyze now",
  "tonalisPanel.cancel": "Cancel",
  "tonalisPanel.finishingStatus":
    "Analyzing… (continues even if closed, you'll be notified when done)",
  "tonalisPanel.otherJobBanner":
    "Another song “{{songTitle}}” is being analyzed — you can analyze this song once it's done",
  "tonalisPanel.emptyStateHint": "Not analyzed yet.",
  "tonalisPanel.emptyLocalHint":
    "Press “Analyze” to automatically detect the chord progression, BPM, and key.",
  "tonalisPanel.emptyYoutubeHint":
    "Press “Analyze (YT playback)” to automatically open the YouTube player — analysis runs once the song finishes playing. It's fine to close this panel.",
  "tonalisPanel.modulationLabel": "Modulations",
  "tonalisPanel.modulationCount": "{{count}}",
  "tonalisPanel.modulationDetail": "{{time}} {{from}} → {{to}}",
  "tonalisPanel.applyKeyTitleEnabled": "Apply the detected key to the scale",
  "tonalisPanel.applyKeyTitleDisabled": "Add PITCH VESKAR to the effect chain to use this",
  "tonalisPanel.applyKeyButton": "Apply this key",
  "tonalisPanel.autoKeyTitle":
    "While singing, automatically matches the scale to the analyzed key at the current playback position (including modulations and setlist key changes)",
  "tonalisPanel.autoKeyLabel": "AUTO KEY (auto-follow)",
  "tonalisPanel.sourceCapture": "Playback capture",
  "tonalisPanel.sourceLocalAnalysis": "Local analysis",
  "tonalisPanel.bpmConfidence": " · BPM confidence {{value}}",
  "tonalisPanel.keyConfidence": " / key confidence {{value}}",
  "tonalisPanel.bpmUnsure": "tempo unsure",
  "tonalisPanel.chordList": "Chords in order",
  "tonalisToast.summaryKey": "Key {{key}}",
  "tonalisToast.summaryModulations": "Modulations {{count}}",
  "tonalisToast.analysisDone": "analysis complete",
  "tonalisToast.analysisFailed": "analysis failed",
  "tonalisToast.viewResultHint": "You can view the results from the key icon in Melodex songs",
};
