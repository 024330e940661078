// The trophy picture of a competition.
#include "screens/competitions/widgets/trofeocompeticion.h"

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "platform/lienzo/fichero.h"

const char* RutaTrofeo(CCompeticion* competicion, ETamanoTrofeo tamano, int grupo)
{
    if (!competicion)
        return nullptr;
    const char* ruta = nullptr;
    switch (tamano) {
    case ETamanoTrofeo::kMini: ruta = competicion->GetImagenTrofeoMini(grupo); break;
    case ETamanoTrofeo::kMedio: ruta = competicion->GetImagenTrofeoMedia(grupo); break;
    case ETamanoTrofeo::kGrande: ruta = competicion->GetImagenTrofeoGrande(grupo); break;
    }
    return ruta && *ruta && CNXFile::ExisteFichero(ruta) ? ruta : nullptr;
}

const char* RutaTrofeo(int32_t competicion, ETamanoTrofeo tamano, int grupo)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!lista || !lista->Existe(competicion))
        return nullptr;
    return RutaTrofeo(lista->Buscar(competicion), tamano, grupo);
}
