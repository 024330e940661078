// The human managers' steps of the club model: dismissal, job offers and the
// history, installed into the club hooks.
#include "club/listamanagers.h"

#include "core/aviso.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listamanagers.h"
#include "core/opciones.h"

namespace {

constexpr uint32_t kAvisoOfertaTrabajo = 1524;
// The comparison in OfrecerPuesto excludes this number itself, so a coach needs at least 16
// matches.
constexpr uint32_t kPartidosMinimosOferta = 15;
constexpr int32_t kPuntuacionMinima = 71;  // a score of 71..74 keeps an offer
constexpr int32_t kPuntuacionMaxima = 74;
constexpr uint8_t kDispersionOferta = 10;

// Adapts AnotarHistorial to the hook's signature; the coach is not used, as the manager is found
// through the team.
void AnotarHistorialEnlace(CEntrenador* /*entrenador*/, CEquipo* equipo)
{
    AnotarHistorial(equipo);
}

}  // namespace

// Outside the career the manager is removed from the list. In the career he stays in it without a
// team, with the dismissal noted and his prestige one lower, but never taken below 0 here. An
// index outside the list does nothing.
void CListaManagers::DespedirManager(int i)
{
    if (i < 0 || i >= GetNum())
        return;
    if (!CContextoJuego::m_pOpciones || !CContextoJuego::m_pOpciones->GetOpcion(OPCION_CARRERA)) {
        Eliminar(i);
        return;
    }
    CManager& manager = (*this)[i];
    manager.AnotarDespido();
    if (manager.m_nPrestigio > 0)
        --manager.m_nPrestigio;
    // Only the club whose office is his loses it.
    if (Vinculado(i))
        EquipoDe(i)->SetIndiceManager(CEquipo::kSinManager);
    manager.m_nEquipo = CManager::kSinEquipo;
}

void OfertasTrabajoCubiertas(CEquipo* equipo)
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!equipo || !managers)
        return;
    // Marks the pending offers of this team in all managers' lists as taken by another coach. The
    // test compares states by their numeric order, so a state added at or below kMantieneInteres
    // would be closed too. Empty offer slots are skipped.
    for (CManager& m : *managers)
        for (COfertaTrabajo* o : m.m_aOfertas)
            if (o && o->m_pEquipo == equipo && o->m_nEstado <= COfertaTrabajo::kMantieneInteres)
                o->m_nEstado = COfertaTrabajo::kOtroEntrenador;
}

void OfrecerPuesto(CEquipo* equipo)
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!equipo || !managers)
        return;
    for (CManager& m : *managers) {
        const CEntrenador* propio = m.m_pEntrenador;
        // A manager is passed over when his offers are full, when he has no coach record, when
        // that coach has no team or when he has too few matches.
        if (m.GetNumOfertas() >= CManager::kMaxOfertas || !propio || !propio->TieneEquipo() ||
            propio->m_nPartidos <= kPartidosMinimosOferta)
            continue;
        // The offer is built first because it scores itself against the manager; it is added only
        // if the score falls within the limits. Scores of 71 and 74 pass, 70 and 75 do not.
        const COfertaTrabajo oferta = COfertaTrabajo::Nueva(equipo, COfertaTrabajo::kInteresado);
        const int32_t puntuacion = oferta.Valorar(m, kDispersionOferta);
        if (puntuacion < kPuntuacionMinima || puntuacion > kPuntuacionMaxima)
            continue;
        m.AnadirOfertaTrabajo(oferta);
        // The notice goes to the manager's present team and names the offering one. Without a
        // present team the offer still stands, but no notice is sent.
        if (CEquipo* suyo = m.GetEquipo()) {
            CNXAviso aviso;
            aviso.IniciarValores(kAvisoOfertaTrabajo, 0, equipo->m_nId);
            suyo->EnviarAviso(aviso);
        }
    }
}

void AnotarHistorial(CEquipo* equipo)
{
    // A null team and a team without a manager both end here with nothing noted.
    if (CManager* manager = equipo ? equipo->GetManager() : nullptr)
        manager->AnotarDespido();
}

int DificultadManager(uint32_t indice)
{
    const CListaManagers* managers = CContextoJuego::m_pListaManagers;
    // With no list or an index past its end the answer is 1. The check comes before the cast to
    // int, so large unsigned values are caught as well.
    if (!managers || indice >= static_cast<uint32_t>(managers->GetNum()))
        return 1;
    return (*managers)[static_cast<int>(indice)].GetDificultad();
}

void InstalarManagers()
{
    CEnlaceClub& enlace = EnlaceClub();
    enlace.m_pAnotarHistorial = AnotarHistorialEnlace;
    enlace.m_pOfertasTrabajoCubiertas = OfertasTrabajoCubiertas;
    enlace.m_pOfrecerPuesto = OfrecerPuesto;
    enlace.m_pDificultadManager = DificultadManager;
}
