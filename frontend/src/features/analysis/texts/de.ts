export const de: Record<string, string> = {
  "tonalisPanel.saveFailed":
    "Das Analyseergebnis konnte nicht gespeichert werden (es gilt nur in diesem Fenster)",
  "tonalisPanel.closeTitle": "Schließen",
  "tonalisPanel.sourceYoutube": "YouTube-Audio (wird während der Wiedergabe analysiert)",
  "tonalisPanel.sourceMissing":
    "Keine Audioquelle eingetragen (lokalen Pfad oder YouTube-URL unter Bearbeiten festlegen)",
  "tonalisPanel.reanalyze": "Neu analysieren",
  "tonalisPanel.analyze": "Analysieren",
  "tonalisPanel.otherSongAnalyzing": "Ein anderer Song ({{songTitle}}) wird gerade analysiert",
  "tonalisPanel.ytAutoOpenHint":
    "Öffnet den YouTube-Player automatisch, um das Audio abzuspielen und aufzunehmen",
  "tonalisPanel.reanalyzeYt": "Neu analysieren (YT-Wiedergabe)",
  "tonalisPanel.analyzeYt": "Analysieren (YT-Wiedergabe)",
  "tonalisPanel.capturingStatus": "Aufnahme läuft — {{time}} aufgenommen",
  "tonalisPanel.capturingDescription":
    "Das Audio aus dem YouTube-Player wird aufgenommen. Die Analyse startet automatisch, wenn der Song endet. Du kannst dieses Fenster schließen (du wirst benachrichtigt, wenn es fertig ist). Das Audio wird nicht gespeichert und nach der Analyse verworfen.",
  "tonalisPanel.captureMinHint": "Bitte mindestens 10 Sekunden aufnehmen",
  "tonalisPanel.captureFinishHint": "Mit dem bisher Aufgenommenen analysieren",
  "tonalisPanel.finishNow": "Jetzt analysieren",
  "tonalisPanel.cancel": "Abbrechen",
  "tonalisPanel.finishingStatus":
    "Analyse läuft … (läuft auch nach dem Schließen weiter, du wirst benachrichtigt)",
  "tonalisPanel.otherJobBanner":
    "Ein anderer Song „{{songTitle}}“ wird analysiert — danach kannst du diesen Song analysieren",
  "tonalisPanel.emptyStateHint": "Noch nicht analysiert.",
  "tonalisPanel.emptyLocalHint":
    "Drücke „Analysieren“, um Akkordfolge, BPM und Tonart automatisch zu erkennen.",
  "tonalisPanel.emptyYoutubeHint":
    "Drücke „Analysieren (YT-Wiedergabe)“, um den YouTube-Player automatisch zu öffnen — die Analyse läuft, wenn der Song zu Ende gespielt ist. Du kannst dieses Fenster schließen.",
  "tonalisPanel.modulationLabel": "Modulationen",
  "tonalisPanel.modulationCount": "{{count}}",
  "tonalisPanel.modulationDetail": "{{time}} {{from}} → {{to}}",
  "tonalisPanel.applyKeyTitleEnabled": "Erkannte Tonart auf die Skala anwenden",
  "tonalisPanel.applyKeyTitleDisabled": "Füge PITCH VESKAR der Effektkette hinzu, um das zu nutzen",
  "tonalisPanel.applyKeyButton": "Diese Tonart anwenden",
  "tonalisPanel.autoKeyTitle":
    "Passt die Skala beim Singen automatisch an die analysierte Tonart an der Wiedergabeposition an (mit Modulationen und Tonartwechseln der Setlist)",
  "tonalisPanel.autoKeyLabel": "Der Tonart automatisch folgen",
  "tonalisPanel.sourceCapture": "Wiedergabe-Aufnahme",
  "tonalisPanel.sourceLocalAnalysis": "Lokale Analyse",
  "tonalisPanel.bpmConfidence": " · BPM-Sicherheit {{value}}",
  "tonalisPanel.keyConfidence": " / Tonart-Sicherheit {{value}}",
  "tonalisPanel.chordTip": "{{chord}}  {{from}}–{{to}} (Sicherheit {{value}})",
  "tonalisPanel.bpmUnsure": "Tempo unsicher",
  "tonalisPanel.chordList": "Akkorde der Reihe nach",
  "tonalisToast.summaryKey": "Tonart {{key}}",
  "tonalisToast.summaryModulations": "Modulationen {{count}}",
  "tonalisToast.analysisDone": "Analyse abgeschlossen",
  "tonalisToast.analysisFailed": "Analyse fehlgeschlagen",
  "tonalisToast.viewResultHint":
    "Die Ergebnisse findest du über das Schlüsselsymbol bei den Melodex-Songs",
  "tonalisPanel.keyTile": "Tonart",
  "tonalisPanel.lengthTile": "Länge",
  "tonalisPanel.chordProgression": "Akkordfolge ({{count}})",
  "tonalisPanel.pitchLinkTitle": "Verknüpfung mit PITCH VESKAR",
  "tonalisPanel.engineVersion": " · Analyse-Version {{version}}",
  "tonalisPanel.keyMajor": "{{note}}-Dur",
  "tonalisPanel.keyMinor": "{{note}}-Moll",
  "tonalisWarning.shortSignal": "Die Aufnahme ist kurz, das Ergebnis kann daher ungenauer sein",
  "tonalisWarning.noTempo": "Das Tempo (BPM) wurde nicht gefunden",
  "tonalisWarning.noKey": "Die Tonart wurde nicht gefunden",
  "tonalisWarning.allNoChord":
    "Es waren keine Töne mit Tonhöhe zu hören, daher gibt es keine Akkorde",
  "tonalisWarning.truncated":
    "Die Datei ist länger als 15 Minuten: nur die ersten 15 Minuten wurden analysiert",
  "tonalisWarning.invalidSamples":
    "Ein Teil der Datei ist beschädigt: diese Stellen wurden als Stille analysiert",
};
