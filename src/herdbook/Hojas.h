#pragma once
// The official sheets of the herd-book documents, one layout function per
// sheet, built from shared blocks (heading, header fields, date boxes, the
// row of fourteen boxes, the grid of N lines, the signature). A sheet always
// shows whole pages: its lines are padded with blank ones in memory.

#include <QStringList>
#include <QVector>

#include "herdbook/Cabeceras.h"
#include "herdbook/DocumentosGL.h"
#include "platform/Informe.h"

namespace herdbook {

// One column of a sheet's grid; `cajas` > 0 splits the cell into that many
// one-character boxes (the cell's text then holds one character a box,
// separated by '\t').
struct ColumnaHoja {
  QString titulo;
  double ancho = 0;  // twips
  int cajas = 0;
  int alineacion = Qt::AlignLeft;
};

// How many pages `lineas` lines take at `porHoja` a page (at least one).
int PaginasDe(int lineas, int porHoja);

// GL2: the herd's row (may not exist), the header of the document and the
// lines of LineasGL2().
// `pf`: the variant's row (the union's when null).
informe::Documento crGL2(const DatosDocumento& d, const DatosGanaderia& gan, const db::Snapshot& lineas,
                         const Perfil* pf = nullptr);
// GL3: the header and the lines of LineasGL3(); `animales` is the count
// printed in the header.
informe::Documento crGL3(const DatosDocumento& d, const db::Snapshot& lineas, int animales, const Perfil* pf = nullptr);

// GL4: the header and the lines of LineasGL4().
// A one-sex sheet heads its lines with `d.sexo`.
informe::Documento crGL4(const DatosDocumento& d, const db::Snapshot& lineas, const Perfil* pf = nullptr);
// SOL3: pages of 22 lines of LineasSOL3().
informe::Documento crSOL3(const DatosDocumento& d, const db::Snapshot& lineas, const Perfil* pf = nullptr);
// SOL4: the lines of LineasSol4() over as many pages as they take, no blank
// lines, the month of issue in small letters.
// `pf`: a variant's row; its pages are padded with blank lines.
informe::Documento crSol4(const DatosDocumento& d, const db::Snapshot& lineas, const Perfil* pf = nullptr);
// GL5: the header and the lines of LineasGL5().
informe::Documento crGL5(const DatosDocumento& d, const db::Snapshot& lineas, const Perfil* pf = nullptr);
// GL1: page `pagina` (1 first) of the lot's lines (LineasGL1) under the lot's
// header (CabeceraLoteGL1).
informe::Documento crGL1(const DatosDocumento& d, const db::Snapshot& lote, const db::Snapshot& lineas, int pagina);
// The same under a profile's row, as the profile's sheet of a lot.
informe::Documento crGL1(const Perfil& p, const DatosDocumento& d, const db::Snapshot& lote, const db::Snapshot& lineas,
                         int pagina);
// The GL1 sheet of the agrupación, the association and BEXAL (`p` their
// row): page `pagina` of the lot's ranked lines, the page's cows printed by
// cattle year, sex and number (descending) after the first page, the
// header's telephones, the official coat codes of the sire and of each cow
// and the brand picture DivHie/<sigla>_h.bmp of the sire's sigla.
informe::Documento crLG1(const Perfil& p, const DatosDocumento& d, const db::Snapshot& lote, const db::Snapshot& lineas,
                         int pagina);
// The lines of page `pagina` (1 first) of a ranked lot, in the order the
// variant prints them.
QVector<int> FilasPaginaLG1(const db::Snapshot& lineas, int pagina, int porHoja);

// A request (SOL1, SOL2) of a variant: the herd's row and the visit asked for.
informe::Documento crSolicitud(const Perfil& pf, const DatosDocumento& d, const DatosGanaderia& gan);

// The agrupación's sheets, read from the work tables and the herd's row.
informe::Documento crGL2Agrupacion(const DatosDocumento& d);
informe::Documento crGL3Agrupacion(const DatosDocumento& d);
informe::Documento crLG4(const DatosDocumento& d);
informe::Documento crGL5Agrupacion(const DatosDocumento& d);
informe::Documento crSOL3Agrupacion(const DatosDocumento& d);
informe::Documento CrSol4Agrupacion(const DatosDocumento& d);
// BEXAL's, on the same layouts.
informe::Documento crGL2_BEXAL(const DatosDocumento& d);
informe::Documento crGL3_BEXAL(const DatosDocumento& d);
informe::Documento crLG4_BEXAL(const DatosDocumento& d);
// The requests, reading the herd's row.
informe::Documento CrSol1Agrupacion(const DatosDocumento& d);
informe::Documento CrSol2Agrupacion(const DatosDocumento& d);
informe::Documento CrSol1_BEXAL(const DatosDocumento& d);
informe::Documento CrSol2_BEXAL(const DatosDocumento& d);

}  // namespace herdbook
