// The database records' questions to the competitions, through the installed operations.
#include "core/enlacecompeticiones.h"

#include "core/contexto.h"

CEnlaceCompeticiones& EnlaceCompeticiones()
{
    static CEnlaceCompeticiones enlace;
    return enlace;
}

namespace {
const CEnlaceCompeticiones& E()
{
    return EnlaceCompeticiones();
}
}  // namespace

int NumCompeticiones()
{
    const CListaCompeticiones* lista = CContextoJuego::m_pCompeticiones;
    return lista ? lista->m_aCompeticiones.GetNum() : 0;
}

CCompeticion* CompeticionEnPosicion(int posicion)
{
    const CListaCompeticiones* lista = CContextoJuego::m_pCompeticiones;
    if (!lista || posicion < 0 || posicion >= lista->m_aCompeticiones.GetNum())
        return nullptr;
    return lista->m_aCompeticiones[posicion];
}

uint32_t IdDeCompeticion(const CCompeticion* competicion)
{
    return competicion && E().m_pId ? E().m_pId(competicion) : 0xFFFF;
}

CCompeticion* BuscarCompeticionPorId(uint32_t id)
{
    const int num = NumCompeticiones();
    for (int p = 0; p < num; ++p) {
        CCompeticion* competicion = CompeticionEnPosicion(p);
        if (competicion && IdDeCompeticion(competicion) == id)
            return competicion;
    }
    return nullptr;
}

bool EsLigaCompeticion(CCompeticion* c)
{
    return c && E().m_pEsLiga && E().m_pEsLiga(c);
}

uint16_t PaisDeCompeticion(CCompeticion* c)
{
    return c && E().m_pPais ? E().m_pPais(c) : 0;
}

bool TieneParticipante(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pEsParticipante && E().m_pEsParticipante(c, equipo);
}

int NivelPorPorcentaje(CCompeticion* c, int porcentaje)
{
    return c && E().m_pNivelPorPorcentaje ? E().m_pNivelPorPorcentaje(c, porcentaje) : 0;
}

int PuestoActualEnCompeticion(uint32_t idCompeticion, uint32_t equipo)
{
    CCompeticion* c = BuscarCompeticionPorId(idCompeticion);
    return c && E().m_pPuestoActual ? E().m_pPuestoActual(c, equipo) : 0;
}

int PosicionEnCompeticion(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pPosicion ? E().m_pPosicion(c, equipo) : 0;
}

int PosicionPromedioEnCompeticion(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pPosicionPromedio ? E().m_pPosicionPromedio(c, equipo) : 0;
}

bool ObjetivoCumplidoEnCompeticion(CCompeticion* c, uint32_t equipo)
{
    return !c || !E().m_pObjetivoCumplido || E().m_pObjetivoCumplido(c, equipo);
}

bool ObjetivoFalladoEnCompeticion(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pObjetivoFallado && E().m_pObjetivoFallado(c, equipo);
}

int PuestoActual(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pPuestoActual ? E().m_pPuestoActual(c, equipo) : 0;
}

const char* NombreDeCompeticion(CCompeticion* c)
{
    const char* nombre = c && E().m_pNombre ? E().m_pNombre(c) : nullptr;
    return nombre ? nombre : "";
}

int GolesContraEnCompeticion(uint32_t idCompeticion, uint32_t equipo)
{
    CCompeticion* c = BuscarCompeticionPorId(idCompeticion);
    return c && E().m_pGolesContra ? E().m_pGolesContra(c, equipo) : 0;
}

bool EsPaisExtranjeroEnCompeticion(CCompeticion* c, uint32_t pais)
{
    return c && E().m_pEsPaisExtranjero && E().m_pEsPaisExtranjero(c, pais);
}

int JornadaDeFechaEnCompeticion(CCompeticion* c, const CNXDate& fecha)
{
    return c && E().m_pJornadaDeFecha ? E().m_pJornadaDeFecha(c, fecha) : -1;
}

bool FechasDeCompeticion(CCompeticion* c, CNXDate& primera, CNXDate& ultima)
{
    if (!c || !E().m_pFechas)
        return false;
    E().m_pFechas(c, primera, ultima);
    return true;
}
