// The trophy picture of a competition.
#include "screens/competitions/widgets/trofeocompeticion.h"

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "platform/lienzo/fichero.h"

namespace {
// A path the competition names, when its file is in the game folder.
const char* SiExiste(const char* ruta) { return ruta && *ruta && CNXFile::ExisteFichero(ruta) ? ruta : nullptr; }

// Existe is asked before Buscar, so an unknown id and a missing list both come out as null, which
// the overloads taking a pointer turn into a null path.
CCompeticion* DeLaLista(int32_t competicion)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    return lista && lista->Existe(competicion) ? lista->Buscar(competicion) : nullptr;
}
}  // namespace

const char* RutaTrofeo(CCompeticion* competicion, ETamanoTrofeo tamano, int grupo)
{
    if (!competicion)
        return nullptr;
    // SiExiste hands back the very pointer the competition gave, not a copy, so the path is no
    // longer lived than the competition's own text.
    switch (tamano) {
    case ETamanoTrofeo::kMini: return SiExiste(competicion->GetImagenTrofeoMini(grupo));
    case ETamanoTrofeo::kMedio: return SiExiste(competicion->GetImagenTrofeoMedia(grupo));
    case ETamanoTrofeo::kGrande: return SiExiste(competicion->GetImagenTrofeoGrande(grupo));
    }
    // Reached only by a value outside the three sizes, for instance one cast from an integer.
    return nullptr;
}

const char* RutaTrofeo(int32_t competicion, ETamanoTrofeo tamano, int grupo)
{
    return RutaTrofeo(DeLaLista(competicion), tamano, grupo);
}

const char* RutaEmblemaResultados(CCompeticion* competicion, int grupo)
{
    return competicion ? SiExiste(competicion->GetImagenResultados(grupo)) : nullptr;
}

const char* RutaEmblemaResultados(int32_t competicion, int grupo)
{
    return RutaEmblemaResultados(DeLaLista(competicion), grupo);
}
