// The screen factory's table and the making of a screen.
#include "app/fabricapantallas.h"

#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"

namespace {

using FabricaPantallas::CEntrada;

// The rows must stay in ascending id order, because BuscarEntrada halves the range at each step
// and could miss a row out of place. The table is not constant: SetCreadorPantalla writes the last
// field, and until then the id creates nothing.
CEntrada g_aTabla[] = {
    {900, "manager's hub", nullptr},
    {911, "manager's hub", nullptr},
    {912, "save a game", nullptr},
    {913, "load a game", nullptr},
    {914, "news", nullptr},
    {920, "results", nullptr},
    {921, "standings", nullptr},
    {922, "calendar", nullptr},
    {923, "line-up", nullptr},
    {924, "tactics", nullptr},
    {925, "next rival", nullptr},
    {926, "transfer search", nullptr},
    {927, "squad", nullptr},
    {928, "staff", nullptr},
    {929, "cash", nullptr},
    {931, "stadium", nullptr},
    {932, "training", nullptr},
    {933, "injured players", nullptr},
    {934, "insurance", nullptr},
    {935, "manager history", nullptr},
    {938, "top scorers", nullptr},
    {939, "technical secretary", nullptr},
    {940, "marking", nullptr},
    {941, "youth players", nullptr},
    {942, "match information", nullptr},
    {943, "statistics", nullptr},
    {944, "board", nullptr},
    {950, "offers received", nullptr},
    {954, "highlights", nullptr},
    {955, "player card", nullptr},
    {956, "TV offers", nullptr},
    {957, "merchandising", nullptr},
    {958, "offer status", nullptr},
    {959, "transfer portfolio", nullptr},
    {960, "TV and merchandising information", nullptr},
    {961, "choice of matches to watch", nullptr},
    {962, "shirt numbers", nullptr},
    {965, "catering", nullptr},
    {966, "competition", nullptr},
    {967, "advanced tactics", nullptr},
    {968, "league progress", nullptr},
    {969, "season progress", nullptr},
    {971, "career job offers", nullptr},
    {972, "own club of a virtual competition", nullptr},
    {975, "choice of name and club", nullptr},
    {979, "set-piece takers", nullptr},
    {984, "virtual competition set-up", nullptr},
    {985, "manager records", nullptr},
    {986, "goal gallery", nullptr},
    {987, "latest transfers", nullptr},
    {988, "end of matchday", nullptr},
    {990, "TV information", nullptr},
    {991, "match-link panel", nullptr},
    {993, "coach hiring", nullptr},
    {995, "credits", nullptr},
    {996, "goalkeepers", nullptr},
    {1000, "web page window", nullptr},
    {1001, "team editor", nullptr},
    {1003, "sponsor offers", nullptr},
    {6010, "multiplayer set-up", nullptr},
    {20030, "start menu", nullptr},
};

constexpr int kNumTabla = static_cast<int>(sizeof g_aTabla / sizeof g_aTabla[0]);

// The club-economy screens that coach mode does without.
constexpr int kIdsEconomia[] = {929, 934, 944, 956, 1003, 957, 965, 960, 931};

// Binary search over the sorted rows. Looking for 968 visits 956, 979, 965, 969, 967 and then 968.
// The pointer leads into the table, so a write through it changes the entry for everyone.
CEntrada* BuscarEntrada(int id)
{
    int bajo = 0;
    int alto = kNumTabla - 1;
    while (bajo <= alto) {
        const int medio = (bajo + alto) / 2;
        if (g_aTabla[medio].m_nId == id)
            return &g_aTabla[medio];
        if (g_aTabla[medio].m_nId < id)
            bajo = medio + 1;
        else
            alto = medio - 1;
    }
    return nullptr;
}

}  // namespace

const CEntrada* FabricaPantallas::Tabla(int& cuenta)
{
    cuenta = kNumTabla;
    return g_aTabla;
}

const CEntrada* FabricaPantallas::Buscar(int id)
{
    return BuscarEntrada(id);
}

// Works on the id as given, without IdEfectivo, so a constructor for 929 is stored under 929 even
// in coach mode. A null answer can also mean that a listed id had no constructor before; Buscar
// tells the two apart.
FnCrearPantalla FabricaPantallas::SetCreadorPantalla(int id, FnCrearPantalla fn)
{
    CEntrada* e = BuscarEntrada(id);
    if (!e)
        return nullptr;
    const FnCrearPantalla anterior = e->m_pfnCrear;
    e->m_pfnCrear = fn;
    return anterior;
}

bool FabricaPantallas::g_bDesactivarSinPantalla = false;

// Looks up the same replaced id as CrearPantalla, so in coach mode an economy screen counts as
// available when the hub's constructor is installed. True does not promise a screen, since Init
// can still fail.
bool FabricaPantallas::PuedeCrear(int id)
{
    const CEntrada* e = BuscarEntrada(IdEfectivo(id));
    return e && e->m_pfnCrear;
}

// The option is read on each call, so a change of mode takes effect at once. Without options the
// id is returned unchanged.
int FabricaPantallas::IdEfectivo(int id)
{
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    if (!opciones || !opciones->GetOpcion(OPCION_MODO_ENTRENADOR))
        return id;
    for (int economia : kIdsEconomia)
        if (economia == id)
            return kPantallaHubEconomia;
    return id;
}

int FabricaPantallas::ValorEfectivo(int id, CEquipo* equipo, int valor)
{
    if ((id == kPantallaProgresoLiga || id == kPantallaProgresoTemporada) && equipo) {
        const uint32_t competicion = equipo->m_nCompeticion;
        // The group stays 0 when the team's competition is not found.
        int grupo = 0;
        if (CCompeticion* c = BuscarCompeticionPorId(competicion))
            grupo = c->GetGrupoDeEquipo(equipo->m_nId);
        // Competition 5 and group 2 give 0x00050002. The mask on the group keeps a negative one
        // from spilling into the competition's half.
        return static_cast<int>(((competicion & 0xFFFFu) << 16) | (static_cast<uint32_t>(grupo) & 0xFFFFu));
    }
    if (id == kPantallaContratarEntrenador)
        return kPantallaContratarEntrenador;
    return valor;
}

CKlbGFXDialog* CrearPantalla(CRORIridow* padre, int id, CEquipo* equipo, int valor)
{
    // Replaced before anything else, so the lookup and ValorEfectivo both work with the id of the
    // screen really made.
    id = FabricaPantallas::IdEfectivo(id);
    const CEntrada* entrada = BuscarEntrada(id);
    if (!entrada || !entrada->m_pfnCrear)
        return nullptr;
    valor = FabricaPantallas::ValorEfectivo(id, equipo, valor);
    // Declared outside the try block so that the handler can delete it; it is still null there if
    // the constructor itself threw, and deleting null does nothing.
    CKlbGFXDialog* pantalla = nullptr;
    try {
        pantalla = entrada->m_pfnCrear();
        if (!pantalla)
            CGFXException::SinMemoria();
        // A refusal by Init comes back as false and not as an exception, so the screen is deleted
        // here too. Show runs only on an initialized screen.
        if (!pantalla->Init(padre, equipo, valor)) {
            delete pantalla;
            return nullptr;
        }
        pantalla->Show();
        return pantalla;
    } catch (const CGFXException& e) {
        delete pantalla;
        // The screen is already deleted when the two online codes travel on to the caller. Any
        // other code ends as null, which looks the same to the caller as an unknown id or a failed
        // Init.
        if (e.GetCode() == kFlujoOnlineDesconexion || e.GetCode() == kFlujoOnlineEvento)
            throw CGFXException(e.GetCode(), "");
        return nullptr;
    }
}
