export const es: Record<string, string> = {
  "tonalisPanel.saveFailed":
    "No se pudo guardar el resultado del análisis (solo es válido en esta pantalla)",
  "tonalisPanel.closeTitle": "Cerrar",
  "tonalisPanel.sourceYoutube": "Audio de YouTube (se analiza mientras suena)",
  "tonalisPanel.sourceMissing":
    "No hay fuente de audio (define una ruta local o una URL de YouTube desde editar)",
  "tonalisPanel.reanalyze": "Volver a analizar",
  "tonalisPanel.analyze": "Analizar",
  "tonalisPanel.otherSongAnalyzing": "Se está analizando otra canción ({{songTitle}})",
  "tonalisPanel.ytAutoOpenHint":
    "Abre el reproductor de YouTube automáticamente para reproducir y capturar el audio",
  "tonalisPanel.reanalyzeYt": "Volver a analizar (reproducción YT)",
  "tonalisPanel.analyzeYt": "Analizar (reproducción YT)",
  "tonalisPanel.capturingStatus": "Capturando — {{time}} capturado",
  "tonalisPanel.capturingDescription":
    "Capturando el audio que suena en el reproductor de YouTube. El análisis empieza solo cuando termina la canción. Puedes cerrar este panel (te avisaremos al terminar). El audio no se guarda y se descarta tras el análisis.",
  "tonalisPanel.captureMinHint": "Captura al menos 10 segundos",
  "tonalisPanel.captureFinishHint": "Analizar con lo capturado hasta ahora",
  "tonalisPanel.finishNow": "Analizar ahora",
  "tonalisPanel.cancel": "Cancelar",
  "tonalisPanel.finishingStatus": "Analizando… (sigue aunque cierres; te avisaremos al terminar)",
  "tonalisPanel.otherJobBanner":
    "Se está analizando otra canción “{{songTitle}}”: podrás analizar esta cuando termine",
  "tonalisPanel.emptyStateHint": "Aún no se ha analizado.",
  "tonalisPanel.emptyLocalHint":
    "Pulsa “Analizar” para detectar automáticamente la progresión de acordes, el BPM y el tono.",
  "tonalisPanel.emptyYoutubeHint":
    "Pulsa “Analizar (reproducción YT)” para abrir el reproductor de YouTube automáticamente: el análisis se hace cuando termina la canción. Puedes cerrar este panel.",
  "tonalisPanel.modulationLabel": "Modulaciones",
  "tonalisPanel.modulationCount": "{{count}}",
  "tonalisPanel.modulationDetail": "{{time}} {{from}} → {{to}}",
  "tonalisPanel.applyKeyTitleEnabled": "Aplicar el tono detectado a la escala",
  "tonalisPanel.applyKeyTitleDisabled": "Añade PITCH VESKAR a la cadena de efectos para usarlo",
  "tonalisPanel.applyKeyButton": "Aplicar este tono",
  "tonalisPanel.autoKeyTitle":
    "Mientras cantas, ajusta la escala al tono analizado en la posición de reproducción (con modulaciones y cambios de tono del setlist)",
  "tonalisPanel.autoKeyLabel": "Seguir la tonalidad automáticamente",
  "tonalisPanel.sourceCapture": "Captura de reproducción",
  "tonalisPanel.sourceLocalAnalysis": "Análisis local",
  "tonalisPanel.bpmConfidence": " · confianza del BPM {{value}}",
  "tonalisPanel.keyConfidence": " / confianza del tono {{value}}",
  "tonalisPanel.chordTip": "{{chord}}  {{from}}–{{to}} (confianza {{value}})",
  "tonalisPanel.bpmUnsure": "tempo dudoso",
  "tonalisPanel.chordList": "Acordes en orden",
  "tonalisToast.summaryKey": "Tonalidad {{key}}",
  "tonalisToast.summaryModulations": "Modulaciones {{count}}",
  "tonalisToast.analysisDone": "análisis completado",
  "tonalisToast.analysisFailed": "análisis fallido",
  "tonalisToast.viewResultHint":
    "Puedes ver los resultados desde el icono de llave de las canciones de Melodex",
  "tonalisPanel.keyTile": "Tonalidad",
  "tonalisPanel.lengthTile": "Duración",
  "tonalisPanel.chordProgression": "Progresión de acordes ({{count}})",
  "tonalisPanel.pitchLinkTitle": "Enlace con PITCH VESKAR",
  "tonalisPanel.engineVersion": " · motor de análisis {{version}}",
  "tonalisPanel.keyMajor": "{{note}} mayor",
  "tonalisPanel.keyMinor": "{{note}} menor",
  "tonalisWarning.shortSignal":
    "La grabación es corta, así que el resultado puede ser menos preciso",
  "tonalisWarning.noTempo": "No se pudo encontrar el tempo (BPM)",
  "tonalisWarning.noKey": "No se pudo encontrar la tonalidad",
  "tonalisWarning.allNoChord": "No se oyó ninguna nota con altura, así que no hay acordes",
  "tonalisWarning.truncated":
    "El archivo dura más de 15 minutos: solo se analizaron los primeros 15",
  "tonalisWarning.invalidSamples":
    "Parte del archivo está dañada: esas partes se analizaron como silencio",
};
