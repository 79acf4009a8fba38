/*
 * Both pickers take all their behaviour from SelectorPareja and differ only in the values passed:
 * form name, sex letter, caption, and the window and fields named.
 */
#include "genealogy/frmMachos.h"

frmMachos::frmMachos(QWidget* padre)
    : SelectorPareja(padre, "frmMachos", QStringLiteral("M"), QStringLiteral("Mostrar"),
                     {"frmConsanguinidadFutura", "idmacho", "txtcodigo", "txtNombre"}) {}

frmHembras::frmHembras(QWidget* padre)
    : SelectorPareja(padre, "frmHembras", QStringLiteral("H"), QStringLiteral("Mostar:"),
                     {"frmConsanguinidadFutura", "idHembra", "txtcodigohembra", "txtnombrehembra"}) {}
