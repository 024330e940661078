// Small steps that the competition information screens share.
#include "screens/competitions/info/pasosinfo.h"

#include <cstring>

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "screens/pasoscomunes.h"

namespace {

// Copies the game's competition ids and names into standard containers, and picks faces for texts
// by handing ordered face lists to the common fitting functions. Names go through TextoCortado,
// which applies the length limit below.
constexpr size_t kTamTextoPasosInfo = 256;
constexpr int kTamNombrePasosInfo = 500;

}  // namespace

std::vector<int32_t> CompeticionesPorTipo(uint16_t area, uint16_t region, uint16_t pais, uint8_t liga,
                                          uint8_t eliminatoria)
{
    std::vector<int32_t> ids;
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    if (!l)
        return ids;
    CLista<int32_t> lista;
    l->GetIdsPorTipo(lista, CFiltroCompeticion(area, region, pais, liga, eliminatoria, 0));
    for (int i = 0; i < lista.GetNum(); ++i)
        ids.push_back(lista[i]);
    return ids;
}

std::string TextoCortado(const char* texto, size_t tam)
{
    // strnlen stops at tam, so a full buffer without a terminator is not overrun; texto must not
    // be null. With 300 characters in a 500-byte buffer the string starts at 300 and is then cut
    // to 255.
    std::string s(texto, strnlen(texto, tam));
    if (s.size() > kTamTextoPasosInfo - 1)
        s.resize(kTamTextoPasosInfo - 1);
    return s;
}

std::string NombreCompeticionOGrupo(CCompeticion& c, int grupo)
{
    char nombre[kTamNombrePasosInfo] = {};
    // A count other than 1, zero included, takes the group's name, so grupo matters only there.
    if (c.GetNumGrupos() == 1)
        c.GetNombre(nombre, kTamNombrePasosInfo - 1);
    else
        c.GetNombreGrupo(grupo, nombre, kTamNombrePasosInfo - 1);
    // The getters are told of one byte less than the buffer holds, and that spare byte is closed
    // here.
    nombre[kTamNombrePasosInfo - 1] = '\0';
    return TextoCortado(nombre, sizeof nombre);
}

const char* FuenteQueCabeInfo(const char* texto, int ancho)
{
    return FuenteQueCabeOMicro({"helcb11", "helncb10", "helncr10", "euro8"}, texto, ancho);
}

STextosEnUnaFuente TextosQueCabenInfo(const std::vector<const char*>& textos, int ancho)
{
    return TextosQueCabenOMicro({"helcb11", "helncb10", "helncr10", "euro8"}, textos, ancho);
}

STextosEnUnaFuente TextosLegiblesInfo(const std::vector<const char*>& textos, int ancho)
{
    return TextosQueCabenOCortados({"helcb11", "helncb10", "helncr10"}, textos, ancho);
}
