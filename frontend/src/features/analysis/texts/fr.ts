export const fr: Record<string, string> = {
  "tonalisPanel.saveFailed":
    "Impossible d'enregistrer le résultat de l'analyse (il n'est valable que sur cet écran)",
  "tonalisPanel.closeTitle": "Fermer",
  "tonalisPanel.sourceYoutube": "Audio YouTube (analysé pendant la lecture)",
  "tonalisPanel.sourceMissing":
    "Aucune source audio (définissez un chemin local ou une URL YouTube dans Modifier)",
  "tonalisPanel.reanalyze": "Réanalyser",
  "tonalisPanel.analyze": "Analyser",
  "tonalisPanel.otherSongAnalyzing": "Un autre morceau ({{songTitle}}) est en cours d'analyse",
  "tonalisPanel.ytAutoOpenHint":
    "Ouvre automatiquement le lecteur YouTube pour lire et capturer l'audio",
  "tonalisPanel.reanalyzeYt": "Réanalyser (lecture YT)",
  "tonalisPanel.analyzeYt": "Analyser (lecture YT)",
  "tonalisPanel.capturingStatus": "Capture en cours — {{time}} capturé",
  "tonalisPanel.capturingDescription":
    "Capture de l'audio joué dans le lecteur YouTube. L'analyse démarre automatiquement à la fin du morceau. Vous pouvez fermer ce panneau (une notification s'affichera à la fin). L'audio n'est pas enregistré et est supprimé après l'analyse.",
  "tonalisPanel.captureMinHint": "Capturez au moins 10 secondes",
  "tonalisPanel.captureFinishHint": "Analyser ce qui a été capturé jusqu'ici",
  "tonalisPanel.finishNow": "Analyser maintenant",
  "tonalisPanel.cancel": "Annuler",
  "tonalisPanel.finishingStatus":
    "Analyse en cours… (continue même fermé, une notification s'affichera à la fin)",
  "tonalisPanel.otherJobBanner":
    "Un autre morceau « {{songTitle}} » est en cours d'analyse — vous pourrez analyser celui-ci ensuite",
  "tonalisPanel.emptyStateHint": "Pas encore analysé.",
  "tonalisPanel.emptyLocalHint":
    "Appuyez sur « Analyser » pour détecter automatiquement la grille d'accords, le BPM et la tonalité.",
  "tonalisPanel.emptyYoutubeHint":
    "Appuyez sur « Analyser (lecture YT) » pour ouvrir automatiquement le lecteur YouTube — l'analyse se fait à la fin du morceau. Vous pouvez fermer ce panneau.",
  "tonalisPanel.modulationLabel": "Modulations",
  "tonalisPanel.modulationCount": "{{count}}",
  "tonalisPanel.modulationDetail": "{{time}} {{from}} → {{to}}",
  "tonalisPanel.applyKeyTitleEnabled": "Appliquer la tonalité détectée à la gamme",
  "tonalisPanel.applyKeyTitleDisabled": "Ajoutez PITCH VESKAR à la chaîne d'effets pour l'utiliser",
  "tonalisPanel.applyKeyButton": "Appliquer cette tonalité",
  "tonalisPanel.autoKeyTitle":
    "Pendant le chant, adapte automatiquement la gamme à la tonalité analysée à la position de lecture (modulations et changements de tonalité de la setlist compris)",
  "tonalisPanel.autoKeyLabel": "Suivre la tonalité automatiquement",
  "tonalisPanel.sourceCapture": "Capture de lecture",
  "tonalisPanel.sourceLocalAnalysis": "Analyse locale",
  "tonalisPanel.bpmConfidence": " · confiance BPM {{value}}",
  "tonalisPanel.keyConfidence": " / confiance tonalité {{value}}",
  "tonalisPanel.chordTip": "{{chord}}  {{from}}–{{to}} (confiance {{value}})",
  "tonalisPanel.bpmUnsure": "tempo incertain",
  "tonalisPanel.chordList": "Accords dans l’ordre",
  "tonalisToast.summaryKey": "Tonalité {{key}}",
  "tonalisToast.summaryModulations": "Modulations {{count}}",
  "tonalisToast.analysisDone": "analyse terminée",
  "tonalisToast.analysisFailed": "échec de l'analyse",
  "tonalisToast.viewResultHint":
    "Les résultats sont accessibles via l'icône de clé des morceaux Melodex",
  "tonalisPanel.keyTile": "Tonalité",
  "tonalisPanel.lengthTile": "Durée",
  "tonalisPanel.chordProgression": "Grille d’accords ({{count}})",
  "tonalisPanel.pitchLinkTitle": "Lien avec PITCH VESKAR",
  "tonalisPanel.engineVersion": " · moteur d’analyse {{version}}",
  "tonalisPanel.keyMajor": "{{note}} majeur",
  "tonalisPanel.keyMinor": "{{note}} mineur",
  "tonalisWarning.shortSignal": "L’enregistrement est court : le résultat peut être moins précis",
  "tonalisWarning.noTempo": "Le tempo (BPM) n’a pas pu être trouvé",
  "tonalisWarning.noKey": "La tonalité n’a pas pu être trouvée",
  "tonalisWarning.allNoChord":
    "Aucune note avec une hauteur n’a été entendue : il n’y a pas d’accords",
  "tonalisWarning.truncated":
    "Le fichier dure plus de 15 minutes : seules les 15 premières ont été analysées",
  "tonalisWarning.invalidSamples":
    "Une partie du fichier est abîmée : ces passages ont été analysés comme du silence",
};
