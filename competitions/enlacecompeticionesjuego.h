// Installs the game's answers to the database's questions about the
// competitions (core/enlacecompeticiones.h): each reads the competition's own
// virtual operation. Included and called once at start-up by a part of the
// program that links the competitions (the application), never from the
// database code itself.
#pragma once
#include "competitions/competicion.h"
#include "core/enlacecompeticiones.h"

inline void InstalarEnlaceCompeticiones()
{
    CEnlaceCompeticiones& e = EnlaceCompeticiones();
    e.m_pId = [](const CCompeticion* c) { return static_cast<uint32_t>(c->GetId()); };
    e.m_pEsLiga = [](CCompeticion* c) { return c->GetDescriptor().m_bLiga != 0; };
    e.m_pPais = [](CCompeticion* c) { return c->GetDescriptor().m_nPais; };
    e.m_pEsParticipante = [](CCompeticion* c, uint32_t equipo) { return c->EsParticipante(equipo); };
    e.m_pNivelPorPorcentaje = [](CCompeticion* c, int porcentaje) { return c->GetNivelPorPorcentaje(porcentaje); };
    e.m_pPuestoActual = [](CCompeticion* c, uint32_t equipo) { return c->GetPuestoActual(equipo); };
    e.m_pPosicion = [](CCompeticion* c, uint32_t equipo) { return c->GetPosicion(equipo); };
    e.m_pPosicionPromedio = [](CCompeticion* c, uint32_t equipo) { return c->GetPosicionPromedio(equipo); };
    e.m_pObjetivoCumplido = [](CCompeticion* c, uint32_t equipo) { return c->ObjetivoCumplido(equipo); };
    e.m_pObjetivoFallado = [](CCompeticion* c, uint32_t equipo) { return c->ObjetivoFallado(equipo); };
    e.m_pNombre = [](CCompeticion* c) { return c->GetTextoNombre(); };
    e.m_pGolesContra = [](CCompeticion* c, uint32_t equipo) { return c->GetGolesContra(equipo); };
    e.m_pEsPaisExtranjero = [](CCompeticion* c, uint32_t pais) { return c->EsPaisExtranjero(pais); };
    e.m_pJornadaDeFecha = [](CCompeticion* c, const CNXDate& fecha) { return c->GetJornadaDeFecha(0, fecha); };
    e.m_pFechas = [](CCompeticion* c, CNXDate& primera, CNXDate& ultima) {
        c->GetPrimeraFecha(primera);
        c->GetUltimaFecha(ultima);
    };
}
