#!/bin/sh
# How long LibreOffice takes to open the Word files of the three longest
# reports of the 50,000-animal herd (the genealogical report of all animals,
# the report generator of all animals, the tienta listing): each converted
# to PDF whole and cut to 100, 200 and 400 pages, one run at a time, with
# the time per page and the machine's load.
#   bench/word-libreoffice.sh [build folder] [work folder]
# FERRUMBA_BANCO_BD may name a database made before by ferrumba-sintetico.
set -eu
build=${1:-build}
carpeta=${2:-$(mktemp -d /tmp/word-lo.XXXXXX)}
command -v soffice >/dev/null || { echo "soffice (libreoffice-writer-nogui) no está instalado"; exit 1; }
mkdir -p "$carpeta/rtf" "$carpeta/pdf"
FERRUMBA_WORD_SALIDA="$carpeta/rtf" "$build/bench/ferrumba_bench" --benchmark_filter=BM_WordParaLibreOffice
printf '%-22s %7s %8s %9s %9s %6s\n' archivo paginas MB segundos s/pagina carga
n=0
for rtf in "$carpeta"/rtf/*.rtf; do
  n=$((n + 1))
  nombre=$(basename "$rtf" .rtf)
  carga=$(cut -d' ' -f1 /proc/loadavg)
  inicio=$(date +%s.%N)
  soffice "-env:UserInstallation=file://$carpeta/perfil-$n" --headless --convert-to pdf \
    --outdir "$carpeta/pdf" "$rtf" >/dev/null 2>&1
  fin=$(date +%s.%N)
  paginas=$(pdfinfo "$carpeta/pdf/$nombre.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  awk -v a="$nombre" -v p="${paginas:-0}" -v b="$(stat -c %s "$rtf")" -v i="$inicio" -v f="$fin" -v c="$carga" \
    'BEGIN { s = f - i; printf "%-22s %7d %8.1f %9.1f %9.3f %6s\n", a, p, b / 1048576, s, (p > 0 ? s / p : 0), c }'
  rm -rf "$carpeta/perfil-$n"
done
echo "objetivos: genealogico-todo < 120 s; generador-todo y tientas-todo < 180 s;"
echo "s/pagina del documento entero <= 1,5 veces la del cortado a 100 páginas"
