// The end of a player's contract: the choice among his offers, the agreed
// contract or the release to the free-agent pool, the season change of the
// contract (clause releases, ageing, retirement, renewal offers) and the
// regeneration of a retiring player as a new young one.
#include <new>

#include "club/ofertas.h"
#include "club/ofertasavisos.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/contrato.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/nombres.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/lienzo/excepcion.h"

using namespace ofertas;
namespace eo = estado_oferta;

namespace {

constexpr uint16_t kSinPaisContrato = 0xFFFF;
constexpr uint8_t kContratoAbiertoOferta = 255;   // length and years left of a pool player's contract
constexpr float kSueldoAlto = 75000000.0f;  // a computer club does not renew a wage this high lightly
constexpr int kTamNombre = 48;

CContratoFirmado* NuevoFirmadoContrato()
{
    return NuevoObjeto<CContratoFirmado>();
}

// The agreed contract of a player released to the free-agent pool.
void ALibres(CContratoFirmado& firmado)
{
    firmado.m_nEquipo = static_cast<uint16_t>(kIdLibres);
    firmado.m_fClausula = 0.0f;
    firmado.m_nAnos = kContratoAbiertoOferta;
    firmado.m_nAnosRestantes = kContratoAbiertoOferta;
    firmado.m_nPartidosRenovacion = 0;
}

// The renewal the club offers the player on fresh terms, stored as its entry.
void OfrecerRenovacion(CJugador& j, const CEquipo& equipo)
{
    COfertaJugador t;
    t.CrearContrato(equipo.m_nId, static_cast<int>(equipo.m_nNivel), equipo.m_nPais, j.MediaBasicas(), j.GetEdad(),
                    j.m_aPosiciones[0] + 1);
    t.m_nEstado = static_cast<uint8_t>(t.m_nEstado & ~eo::kConsentimiento);
    j.AnadirOfertaJugador(t);
}

// A computer club lets a player go instead of renewing him: a full squad, a
// below-average outfield player who hardly plays and earns a lot.
bool SinRenovacionOrdenador(const CJugador& j, int quedan, int media)
{
    if (quedan <= 19 || j.MediaBasicas() >= media || j.m_nDemarcacion == 0)
        return false;
    const bool poco = quedan > 25 || (j.m_nForma < 50 && j.m_nSemanasLesionado <= 5);
    return poco && j.m_Contrato.m_fSueldo >= kSueldoAlto;
}

}  // namespace

COfertaJugador* ElegirOferta(CJugador& j, CEquipo& equipo, int quedan)
{
    if (j.m_aOfertasJugador.IsEmpty() || j.m_pCesion)
        return nullptr;
    const int nivelT = static_cast<int>(equipo.m_nNivel);
    CContrato estandar;
    estandar.Crear(j.m_nEquipo, nivelT, kSinPaisContrato, j.MediaBasicas(), j.GetEdad(), j.m_aPosiciones[0] + 1);
    COfertaJugador propios;
    propios.CopiarContrato(estandar);
    const float esperado = SalarioEsperado(j);
    float umbral = estandar.Valorar(nivelT, esperado, nivelT, propios);
    const uint32_t propietario = j.m_Contrato.m_nEquipo;
    const bool automatica = OpcionActiva(OPCION_RENOVACIONES) || !equipo.EsHumano();
    int elegido = -1;
    for (int i = 0; i < j.m_aOfertasJugador.GetNum(); ++i) {
        COfertaJugador& e = j.m_aOfertasJugador[i];
        const CEquipo* b = EquipoPorId(e.m_nEquipo);
        if (!(e.m_nEstado & eo::kPendiente) || !b)
            continue;
        const int nivelB = static_cast<int>(b->m_nNivel);
        float valor = estandar.Valorar(nivelT, esperado, nivelB, e);
        const bool renovacion = e.m_nEquipo == propietario;
        if (quedan > 16) {
            if (renovacion && elegido < 0 && automatica) {
                elegido = i;
                umbral = valor;
                continue;
            }
            // The club's own renewal weighs by how the club values him against
            // the standard clause (a valuation of 0 leaves it as it is).
            if (renovacion) {
                const float razon = estandar.m_fClausula > 0.0f ? equipo.ValorarJugador(&j) / estandar.m_fClausula
                                                               : 0.0f;
                if (razon > 0.0f)
                    valor /= razon;
            }
            const bool clausulaAceptable =
                !(e.m_nClausulas & CContrato::kClausulaFijada) ||
                CalcularClausulaMaxima(nivelB, j.MediaBasicas(), j.GetEdad()) >= e.m_fClausula;
            if (valor >= umbral && clausulaAceptable) {
                elegido = i;
                umbral = valor;
            }
        } else if (renovacion) {
            elegido = i;
            umbral = valor;
        }
    }
    if (elegido < 0)
        return nullptr;
    COfertaJugador& e = j.m_aOfertasJugador[elegido];
    e.m_nEstado = static_cast<uint8_t>(e.m_nEstado | eo::kRespondida | eo::kAceptada);
    const uint32_t ganador = e.m_nEquipo;
    for (COfertaJugador& otra : j.m_aOfertasJugador)
        if (otra.m_nEquipo != ganador) {
            AvisoHilo(EquipoPorId(otra.m_nEquipo), j.m_nId, 1127, j.m_nId, ganador);
            otra.m_nEstado = static_cast<uint8_t>(otra.m_nEstado & ~(eo::kPendiente | eo::kAceptada));
        }
    CEquipo* b = EquipoPorId(ganador);
    if (ganador == equipo.m_nId)
        AvisoHilo(b, j.m_nId, 1033, j.m_nId);
    else if (propietario == kIdLibres)
        AvisoHilo(b, j.m_nId, 1029, j.m_nId);
    else if (propietario == kIdSegundaBolsa)
        AvisoHilo(b, j.m_nId, 1030, j.m_nId);
    else
        AvisoHilo(b, j.m_nId, 1027, j.m_nId, propietario);
    return &j.m_aOfertasJugador[elegido];
}

bool FinContrato(CJugador& j, CEquipo& equipo, int quedan)
{
    const uint32_t propietario = j.m_Contrato.m_nEquipo;
    if (!j.m_pCesion) {
        CContratoFirmado* firmado = NuevoFirmadoContrato();
        const CContrato& actual = j.m_Contrato;
        if (const COfertaJugador* e = ElegirOferta(j, equipo, quedan)) {
            const uint32_t postor = e->m_nEquipo;
            // His contract has run out: he signs free, and an offer to his club made while it
            // held him (a fee, exchange players) is no part of the move.
            firmado->IniciarDesdeOferta(e, nullptr);
            if (postor == propietario)
                AvisoOficina(&equipo, 1033, j.m_nId);
            else if (actual.m_nAnosRestantes > 1 || actual.m_nAnos != 0)
                AvisoOficina(&equipo, postor == kIdLibres ? 1038 : (actual.m_nAnosRestantes > 1 ? 1031 : 1032),
                             j.m_nId, postor == kIdLibres ? 0 : postor);
        } else {
            firmado->IniciarDesdeContrato(&actual, nullptr);
            ALibres(*firmado);
            if (actual.m_nAnos != 0)
                AvisoOficina(&equipo, 1038, j.m_nId);
        }
        firmado->m_bFlag1 = 1;
        j.SetCesion(firmado);
        j.SetTransferible(false);
        j.SetCedible(false);
    }
    CContratoFirmado& firmado = *j.m_pCesion;
    firmado.m_nAnosRestantes = firmado.m_nAnos;
    j.m_aOfertasJugador.RemoveAll();
    j.m_aOfertasClub.RemoveAll();
    return firmado.m_nEquipo != propietario;
}

bool CambioTemporadaContrato(CJugador& j, bool humano, int quedan, int media, bool descenso, bool ascenso,
                             bool continental)
{
    CContrato& contrato = j.m_Contrato;
    CEquipo* t = EquipoPorId(j.m_nEquipo);
    if (humano && !OpcionActiva(OPCION_RENOVACIONES)) {
        uint32_t tipo = 0;
        if ((contrato.m_nFlags & CContrato::kLibreDescenso) && descenso)
            tipo = 1035;
        else if ((contrato.m_nFlags & CContrato::kLibreSinTitulo) && !ascenso)
            tipo = 1504;
        else if ((contrato.m_nFlags & CContrato::kLibreSinEuropa) && !continental)
            tipo = 1505;
        if (tipo != 0) {
            contrato.m_nAnos = 0;
            contrato.m_nAnosRestantes = 0;
            AvisoOficina(t, tipo, j.m_nId);
        }
    }
    // The contract ages by one season; the open contract of a pool player
    // never runs out.
    if (contrato.m_nAnosRestantes > 0 && contrato.m_nAnosRestantes != kContratoAbiertoOferta)
        --contrato.m_nAnosRestantes;
    if (j.GetAnosContrato() > 0)
        return true;
    if (j.m_pCesion)
        return j.m_pCesion->m_nEquipo == j.m_nEquipo;
    if (!t)
        return true;
    const uint32_t propietario = contrato.m_nEquipo;
    const bool deLaFilial = t->m_bEsFilial && t->m_nMatriz != 0 && propietario == t->m_nMatriz;
    if (propietario != t->m_nId && !deLaFilial)
        return true;
    bool sigue = true;
    if (t->m_nId < kIdBolsas && !OpcionActiva(OPCION_ENVEJECER) && j.GetEdad() >= j.GetEdadRetirada()) {
        BorrarAvisosJugador(t, j.m_nId);
        AvisoOficina(t, 1005, j.m_nId, 0, 0, j.GetNombre());
        Regenerar(j);
        CContrato nuevo;
        nuevo.Crear(t->m_nId, static_cast<int>(t->m_nNivel), t->m_nPais, j.MediaBasicas(), j.GetEdad(),
                    j.m_aPosiciones[0] + 1);
        CContratoFirmado* firmado = NuevoFirmadoContrato();
        firmado->IniciarDesdeContrato(&nuevo, nullptr);
        if (t->EsHumano())
            ALibres(*firmado);
        j.SetCesion(firmado);
        sigue = false;
    } else if (!OpcionActiva(OPCION_RENOVACIONES) && quedan > 15 &&
               (t->EsHumano() || SinRenovacionOrdenador(j, quedan, media))) {
        sigue = false;
    } else {
        OfrecerRenovacion(j, *t);
    }
    if (FinContrato(j, *t, quedan))
        sigue = false;
    return sigue;
}

void Regenerar(CJugador& j)
{
    j.BorrarCesion();
    for (const COfertaJugador& e : j.m_aOfertasJugador) {
        CEquipo* b = EquipoPorId(e.m_nEquipo);
        BorrarAvisosJugador(b, j.m_nId);
        if (b)
            b->CerrarNegociacion(j.m_nId);
    }
    j.m_aOfertasJugador.RemoveAll();
    j.m_aOfertasClub.RemoveAll();
    j.SetTransferible(false);
    j.SetCedible(false);

    // He comes back a youth player born 17 to 20 years before the current
    // year, on his own birthday (16 on the day when it is still to come).
    // Coming back only some years younger, no one would be under 21 after a
    // few seasons. With ages held (or no current date) the year is 2000.
    const CNXDate* hoy = CContextoJuego::m_pFechaActual;
    const int ano = hoy && !OpcionActiva(OPCION_ENVEJECER) ? hoy->GetYear() : 2000;
    CNXDate nacimiento = j.m_FechaNacimiento;
    nacimiento.m_nAno = static_cast<int16_t>(ano - 17 - static_cast<int>(Azar(4)));
    // A birthday on 29 February moves to the 28th in a year that has none.
    if (nacimiento.m_nMes == 2 && nacimiento.m_nDia == 29 && !CNXDate::EsBisiesto(nacimiento.m_nAno))
        nacimiento.m_nDia = 28;
    j.m_FechaNacimiento = nacimiento;
    for (int c : {0, 1, 2, 8})
        j.SetCualidad(c, j.m_aOriginales[c]);

    if (CListaPaises* paises = CContextoJuego::m_pListaPaises)
        if (CTablaNombres* tabla = paises->GetTabla(j.m_nNacionalidad)) {
            char completo[kTamNombre];
            char corto[kTamNombre];
            tabla->NombreCompleto(completo, kTamNombre);
            tabla->NombreActual(corto, kTamNombre);
            if (completo[0] != '\0')
                j.AsignarNombres(corto, completo);
        }

    CListaJugadores* tablaJugadores = CContextoJuego::m_pListaJugadores;
    if (!tablaJugadores || j.m_nId > 0xFFFD)
        return;
    // An id given in the game goes back to the free ids as he leaves it; the
    // id his record had in the archive stays taken. He is the only one filed
    // under it, so no other player can be left holding the id handed out.
    const uint32_t viejo = j.m_nId;
    const bool liberar = viejo != j.m_nIdArchivo && tablaJugadores->GetJugador(viejo) == &j;
    if (liberar) {
        tablaJugadores->Eliminar(viejo);
        tablaJugadores->SetPresencia(viejo, 0);
    }
    const uint32_t nuevo = tablaJugadores->NuevoId();
    if (nuevo >= CListaJugadores::kNumIds) {
        // Every id is taken: he keeps his own.
        if (liberar)
            tablaJugadores->Insertar(&j);
        return;
    }
    // Filing him under the new id takes him out from under the old one, so the
    // table never holds one record twice.
    j.m_nId = nuevo;
    tablaJugadores->Insertar(&j);
}
