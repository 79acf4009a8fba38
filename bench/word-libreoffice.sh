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
: >"$carpeta/tiempos.txt"
FERRUMBA_WORD_SALIDA="$carpeta/rtf" "$build/bench/ferrumba_bench" --benchmark_filter=BM_WordParaLibreOffice
# A profile of its own, made before the first timed run.
convierte() {
  soffice "-env:UserInstallation=file://$carpeta/perfil" --headless --convert-to pdf --outdir "$carpeta/pdf" "$1" \
    >/dev/null 2>&1
}
printf '{\\rtf1\\ansi Ferrumba\\par}\n' >"$carpeta/vacio.rtf"
convierte "$carpeta/vacio.rtf"
printf '%-22s %7s %8s %9s %9s %6s\n' archivo paginas MB segundos s/pagina carga
for rtf in "$carpeta"/rtf/*.rtf; do
  nombre=$(basename "$rtf" .rtf)
  carga=$(cut -d' ' -f1 /proc/loadavg)
  inicio=$(date +%s.%N)
  convierte "$rtf"
  fin=$(date +%s.%N)
  paginas=$(pdfinfo "$carpeta/pdf/$nombre.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  awk -v a="$nombre" -v p="${paginas:-0}" -v b="$(stat -c %s "$rtf")" -v i="$inicio" -v f="$fin" -v c="$carga" \
    'BEGIN { s = f - i; printf "%-22s %7d %8.1f %9.1f %9.3f %6s\n", a, p, b / 1048576, s, (p > 0 ? s / p : 0), c }' |
    tee -a "$carpeta/tiempos.txt"
done
# Each report whole against the same cut to 100 pages.
awk '{ split($1, n, "-"); if (n[2] == "0100") cien[n[1]] = $5; if (n[2] == "todo") { todo[n[1]] = $5; s[n[1]] = $4 } }
  END { limite["genealogico"] = 120; limite["generador"] = 180; limite["tientas"] = 180
        for (r in todo) printf "%-12s entero %6.1f s (objetivo < %d s), por página %.2f veces la de 100 páginas (objetivo <= 1,5)\n",
                               r, s[r], limite[r], (cien[r] > 0 ? todo[r] / cien[r] : 0) }' "$carpeta/tiempos.txt"
