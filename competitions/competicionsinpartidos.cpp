// The root answers of a competition without matches of its own.
#include "competitions/competicionsinpartidos.h"

// The match pointer and the text buffer are left exactly as the caller passed them, so they mean
// nothing unless the result is true.
bool CCompeticionSinPartidos::BuscarPartido(CPartido*&, const CNXDate&, uint32_t, char*, int)
{
    return false;
}

bool CCompeticionSinPartidos::TienePartido(const CNXDate&, uint32_t)
{
    return false;
}

bool CCompeticionSinPartidos::EsEquipoDeGrupo(int, uint32_t)
{
    return false;
}

bool CCompeticionSinPartidos::JuegaEnCalendario(uint32_t)
{
    return false;
}

bool CCompeticionSinPartidos::LeerActualizacion()
{
    // True because having nothing to read counts as success; false would report a failed read.
    return true;
}

uint16_t CCompeticionSinPartidos::GetCampeon()
{
    // 0 stands for no club, as in the stub's season change, where a holder of 0 protects nobody
    // from relegation.
    return 0;
}

uint16_t CCompeticionSinPartidos::GetSubcampeon()
{
    return 0;
}

int CCompeticionSinPartidos::GetPuestoActual(uint32_t)
{
    return 0;
}

const char* CCompeticionSinPartidos::GetTextoNivel(int)
{
    // Null rather than an empty text, so callers must test it before use.
    return nullptr;
}

int CCompeticionSinPartidos::GetPartidosJugados(uint32_t)
{
    // Averages per match must check for this 0 before dividing.
    return 0;
}

int CCompeticionSinPartidos::GetPartidosGanados(uint32_t)
{
    return 0;
}

int CCompeticionSinPartidos::GetPartidosEmpatados(uint32_t)
{
    return 0;
}

int CCompeticionSinPartidos::GetPartidosPerdidos(uint32_t)
{
    return 0;
}

int CCompeticionSinPartidos::GetGolesFavor(uint32_t)
{
    return 0;
}

int CCompeticionSinPartidos::GetGolesContra(uint32_t)
{
    return 0;
}

void CCompeticionSinPartidos::AlAmonestar(CJugador*) {}
void CCompeticionSinPartidos::AlExpulsar(CJugador*) {}
void CCompeticionSinPartidos::AlLesionar(CJugador*) {}
