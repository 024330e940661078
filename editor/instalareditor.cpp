// The team editor's screens put into the screen factory.
#include "editor/instalareditor.h"

#include "app/fabricapantallas.h"
#include "editor/klbwineditorequipacion.h"

void InstalarEditor()
{
    FabricaPantallas::SetCreadorPantalla(KLBWinEditorEquipacion::kIdPantalla, &CrearEditorEquipacion);
}
