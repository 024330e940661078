// The staff notices' answers: which are offered for a notice and what each one does to the club.
#include "screens/club/management/respuestasempleado.h"

#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "app/enlacewidgets.h"
#include "app/fabricapantallas.h"
#include "app/ventanamensaje.h"
#include "club/busquedajugadores.h"
#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "club/merchandising.h"
#include "club/movimientos.h"
#include "club/ofertas.h"
#include "club/personalclub.h"
#include "club/plantilla.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/paises.h"
#include "core/textodinero.h"
#include "core/negociacion.h"
#include "core/nombres.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "screens/club/transfers/verfichajugador.h"
#include "texts/sin_contexto.h"
#include "texts/tx_klbwinempleadomensajes.h"

namespace {

// Turns the numeric answer codes of staff notices into effects on the club. OfrecerRespuesta runs
// first: it decides whether a code is offered, may replace the code, and may choose a player other
// than the notice's. EjecutarRespuesta then acts and returns a CDesenlaceRespuesta: a screen to
// open, a reply notice, the next step or the end. Jumps to screens come from one table and one
// page function, which both entry points consult before their own switch. Most conditions are
// tested just when offering, so executing a code that was not offered skips them.
struct CSaltoRespuesta {
    uint32_t codigo;
    int pantalla;
};

// Answers that only open another screen.
const CSaltoRespuesta kSaltosRespuesta[] = {
    {1173, 958},  {1347, 958},  {10024, 958}, {1205, 934},  {10014, 934}, {1211, 939},  {1216, 939},
    {10017, 939}, {1212, 927},  {10008, 927}, {1215, 929},  {10010, 929}, {1222, 944},  {1438, 944},
    {10020, 944}, {1424, 941},  {10018, 941}, {1496, 965},  {1525, 993},  {10001, 920}, {10002, 921},
    {10003, 922}, {10004, 923}, {10005, 924}, {10006, 925}, {10007, 926}, {10009, 928}, {10011, 931},
    {10012, 932}, {10013, 933}, {10015, 935}, {10016, 938}, {10019, 943}, {10021, 950}, {10022, 956},
    {10023, 957}, {10025, 959}, {10026, 960}, {10027, 961}, {10028, 962}, {10029, 1003},
};

// Answers that open the player card on a page.
int PaginaFichaRespuesta(uint32_t codigo)
{
    // Zero means that the code is no player card answer, and callers test it as a boolean, so a
    // page 0 could not be requested through this function.
    switch (codigo) {
    case 1050: case 1204: case 1254: case 1259: case 1419: return 5;
    case 1214: return 4;
    case 1219: case 1378: case 1395: return 6;
    default: return 0;
    }
}

bool EsCodigo(uint32_t codigo, std::initializer_list<uint32_t> lista)
{
    for (uint32_t c : lista)
        if (c == codigo)
            return true;
    return false;
}

// The stadium step of an answer: the level it raises and its highest level;
// false for a club without a modular stadium or with works of that kind running.
bool NivelEstadio(CEquipo& club, uint32_t codigo, uint32_t** nivel, int* maximo)
{
    // The cast gives null both for a club without a stadium object and for one of another class.
    // The outputs are then left untouched, so callers start them at null and 0.
    auto* estadio = dynamic_cast<CEstadioEquipoClub*>(club.m_pEstadioEquipo);
    if (!estadio)
        return false;
    // Code 1434 raises installation 0 and is held back by m_bActivo4. The four service codes share
    // m_bActivo3, so one running service job holds back all four.
    if (codigo == 1434) {
        *nivel = &estadio->m_anInstalaciones[0];
        *maximo = NivelMaximoInstalacion(0);
        return estadio->m_bActivo4 == 0;
    }
    // Services of kinds 4, 0, 2, 3 (the array holds kinds 0, 5, 2, 3, 4).
    const int clase = codigo == 1353 ? 4 : codigo == 1431 ? 0 : codigo == 1432 ? 2 : 3;
    *nivel = &estadio->m_anServicios[clase];
    *maximo = NivelMaximoServicio(clase);
    return estadio->m_bActivo3 == 0;
}

// The club's own terms for the player: the existing ones, or (with `crear`)
// new ones from his contract with the club as the offering team; null when
// there are none and none are made. The copy is what is submitted.
bool TerminosClub(CJugador& j, const CEquipo& club, bool crear, COfertaJugador& terminos)
{
    // The stored offer is copied, so the percentages applied later do not alter the player's own
    // record before HacerOferta is called.
    if (const COfertaJugador* t = j.BuscarOfertaJugador(club.m_nId)) {
        terminos = *t;
        return true;
    }
    if (!crear)
        return false;
    // The reset drops whatever the caller's object held. The team is written after the contract is
    // copied, so the terms end up under this club's id whatever the copy put there.
    terminos = COfertaJugador();
    terminos.CopiarContrato(j.m_Contrato);
    terminos.m_nEquipo = static_cast<uint16_t>(club.m_nId);
    return true;
}

void CambiarAnos(COfertaJugador& t, int d)
{
    // The sum is made in int because the field is an unsigned byte: 1 year with d = -2 gives -1,
    // stored as 0, where byte arithmetic would wrap to 255.
    const int anos = static_cast<int>(t.m_nAnos) + d;
    t.m_nAnos = static_cast<uint8_t>(anos < 0 ? 0 : anos);
    // A contract of two years or more drops the matches condition for renewal; at 0 or 1 year the
    // figure already there is kept.
    if (t.m_nAnos > 1)
        t.m_nPartidosRenovacion = 0;
}

// The change an answer makes to the terms.
void CambiarTerminos(uint32_t codigo, const CNXAviso& aviso, COfertaJugador& t)
{
    // Works on the caller's copy of the terms. Wage factors multiply the wage already in them, so
    // 200000 under 1174 becomes 230000, and repeating the answer on the new terms compounds it.
    // Clause bits are added with OR, which keeps those set before. Codes 1046 and 1051 apply the
    // same factor; they differ in EjecutarRespuesta, where the first may create terms and the
    // second needs existing ones.
    switch (codigo) {
    case 1051: t.m_fSueldo *= 1.1f; break;
    case 1062: case 1421: t.m_fSueldo *= 1.25f; break;
    case 1164: t.m_fSueldo *= 1.5f; break;
    case 1166: t.m_fSueldo *= 1.2f; t.m_nClausulas |= 0x02; break;
    case 1172: t.m_fSueldo *= 1.5f; t.m_nClausulas |= 0x03; break;
    case 1174: case 1420: t.m_fSueldo *= 1.15f; break;
    case 1366:
        // Code 1366 takes its meaning from the notice's type. Where a figure is used, m_nValor
        // counts millions: 3 becomes 3000000, as the clause for 1451 and 1464 and as the wage for
        // types not listed.
        switch (aviso.m_nTipo) {
        case 1451: case 1464: t.m_fClausula = static_cast<float>(aviso.m_nValor) * 1000000.0f; break;
        case 1460: case 1469: t.m_nClausulas |= 0x01; break;
        case 1462: case 1470: t.m_nPartidosRenovacion = 20; break;
        default: t.m_fSueldo = static_cast<float>(aviso.m_nValor) * 1000000.0f; break;
        }
        break;
    case 1455: CambiarAnos(t, 1); break;
    case 1456: CambiarAnos(t, 2); break;
    case 1458: CambiarAnos(t, -1); break;
    case 1459: CambiarAnos(t, -2); break;
    case 1255: CambiarAnos(t, 2); break;
    case 1256: CambiarAnos(t, 3); break;
    case 1046: t.m_fSueldo *= 1.1f; break;
    case 1047: t.m_fSueldo *= 1.25f; break;
    case 1048: t.m_fSueldo *= 1.5f; break;
    case 1251: t.m_fSueldo *= 0.85f; break;
    case 1252: t.m_fSueldo *= 0.75f; break;
    default: break;
    }
}

// Also the way out when an answer about contract terms finds no player or no terms to change.
CDesenlaceRespuesta Siguiente()
{
    CDesenlaceRespuesta d;
    d.m_nTipo = CDesenlaceRespuesta::kSiguiente;
    return d;
}

// Relies on a default-built outcome meaning the end of the exchange, so the default of m_nTipo
// must keep that meaning.
CDesenlaceRespuesta Fin()
{
    return CDesenlaceRespuesta();
}

CDesenlaceRespuesta Respuesta(uint32_t tipo, uint32_t jugador, uint32_t equipo, const char* texto1 = nullptr,
                              const char* texto2 = nullptr)
{
    CDesenlaceRespuesta d;
    d.m_nTipo = CDesenlaceRespuesta::kRespuesta;
    d.m_Respuesta.IniciarCompleto(tipo, jugador, equipo, 0, texto1, texto2);
    return d;
}

CDesenlaceRespuesta Pantalla(int id)
{
    CDesenlaceRespuesta d;
    d.m_nTipo = CDesenlaceRespuesta::kPantalla;
    d.m_nPantalla = id;
    return d;
}

// The terms submitted, and the reply that shows them.
CDesenlaceRespuesta Presentar(CEquipo& club, CJugador& j, const COfertaJugador& t, const CNXAviso& aviso)
{
    // The terms are submitted before the reply is built, and the reply's text is written from the
    // same copy, so it describes what was sent.
    club.HacerOferta(&j, &t, nullptr, 0);
    char texto[512] = "";
    t.TextoContrato(texto);
    return Respuesta(1128, j.m_nId, aviso.m_nEquipo, texto);
}

// The last notice of the club's negotiation thread for the player, as the reply.
CDesenlaceRespuesta UltimoDeNegociacion(const CEquipo& club, const CJugador& j)
{
    // Both a missing thread and a thread without notices give the plain ending. Callers submit the
    // offer first, then read the thread.
    const CNegociacion* n = club.BuscarNegociacion(j.m_nId);
    const CNXAviso* ultimo = n ? n->GetUltimoAviso() : nullptr;
    if (!ultimo)
        return Fin();
    CDesenlaceRespuesta d;
    d.m_nTipo = CDesenlaceRespuesta::kRespuesta;
    d.m_Respuesta = *ultimo;
    return d;
}

// Does nothing for a club without an office. If there is no country list or no name table for the
// club's country, the employee is created with an empty name.
void ContratarNuevo(CEquipo& club, int tipo)
{
    auto* oficina = OficinaClub(club);
    if (!oficina)
        return;
    char nombre[kTamTexto] = "";
    if (CContextoJuego::m_pListaPaises)
        if (CTablaNombres* tabla = CContextoJuego::m_pListaPaises->GetTabla(club.m_nPais))
            tabla->NombreLibre(nombre, kTamTexto, CTablaNombres::kAleatorio, &NombreEmpleadoEnUso);
    // The employee's level runs against the club's m_nNivel: 1 gives 9 and 8 gives 2. From 9
    // upwards it stays at 2, since the subtraction would go on to 1, 0 and below.
    const int nivel = static_cast<int>(club.m_nNivel) + 1 > 9 ? 2 : 10 - static_cast<int>(club.m_nNivel);
    auto* e = new CEmpleado;
    e->m_nTipo = static_cast<uint8_t>(tipo);
    e->SetNombreNivel(nombre, nivel);
    // The new object is handed to the office by pointer and is not freed here.
    oficina->SetEmpleado(tipo, e);
}

// 1425: every unavailable starter (or empty slot) gets the best available
// substitute for the slot's position; true when every one got one.
bool CompletarAlineacion(CEquipo& club)
{
    // A slot without a substitute does not stop the loop, so a false result can still come with
    // other slots already changed.
    bool todos = true;
    for (int s = 1; s <= CEquipo::kNumPuestos; ++s) {
        CJugador* titular = club.BuscarJugadorPorDorsal(s);
        if (titular && titular->GetEstado() == 0)
            continue;
        // An empty slot takes its position from the slot's code, which counts from one, hence the
        // minus 1. A code of 0 gives -1, which is stored as 0 further down.
        const int posicion = titular ? titular->m_nPosicion : club.GetCodigoPuesto(s) - 1;
        CJugador* sustituto = club.ElegirSustituto(posicion);
        if (!sustituto) {
            todos = false;
            continue;
        }
        if (titular) {
            // Swapping slot and position sends the unavailable starter to the substitute's old
            // place, so no two players share a slot. Later turns of the loop look players up with
            // these changes already made.
            std::swap(titular->m_nHueco, sustituto->m_nHueco);
            std::swap(titular->m_nPosicion, sustituto->m_nPosicion);
        } else {
            // With nobody to swap with, the substitute simply moves and his old slot is left
            // vacant.
            sustituto->m_nHueco = static_cast<uint8_t>(s);
            sustituto->m_nPosicion = static_cast<uint8_t>(posicion < 0 ? 0 : posicion);
        }
    }
    return todos;
}

// Needs a technical secretary in the office. The player is optional: without him the search
// carries no average, m_nDemarcacion or m_nPosicion taken from a model.
void NuevaBusquedaSecretario(CEquipo& club, const CJugador* j)
{
    auto* oficina = OficinaClub(club);
    const CEmpleado* secretario = oficina ? oficina->GetEmpleado(EMPLEADO_SECRETARIO_TECNICO) : nullptr;
    if (!secretario)
        return;
    auto* b = new CBusquedaJugadores(club.m_nId);
    b->m_nNivel = secretario->m_nNivel;
    if (j) {
        // The average passed is the player's plus 4, so 70 gives 74. A secretary of level 3 or 4
        // also narrows by m_nDemarcacion, and from level 5 by m_nPosicion as well.
        b->SetRangoMedia(j->MediaBasicas() + 4);
        if (secretario->m_nNivel >= 3)
            b->m_nDemarcacion = j->m_nDemarcacion;
        if (secretario->m_nNivel >= 5)
            b->m_nPosicion = j->m_nPosicion;
    }
    b->MarcarCompeticion(club.m_nCompeticion, true);
    b->m_nSemanas = static_cast<uint8_t>(18 + Azar(7));
    // The search is filled in completely before its pointer goes to the office.
    oficina->SetBusquedaSecretario(b);
}

}  // namespace

CJugador* JugadorAviso(const CNXAviso& aviso)
{
    // Player id 0 marks a notice about no player, so callers must expect null.
    return aviso.m_nJugador ? JugadorPorId(aviso.m_nJugador) : nullptr;
}

int PantallaRespuesta(uint32_t codigo)
{
    // The table is searched first, then the card pages, which all lead to screen 955. Zero means
    // that the answer opens no screen.
    for (const CSaltoRespuesta& s : kSaltosRespuesta)
        if (s.codigo == codigo)
            return s.pantalla;
    return PaginaFichaRespuesta(codigo) ? 955 : 0;
}

// Returns null for an empty squad. As a candidate must pass two comparisons at once, the result
// can depend on the order of the squad list.
CJugador* ElegirJugadorDespido(const CEquipo& club)
{
    CJugador* elegido = nullptr;
    for (CJugador* j : club.m_aPlantilla) {
        if (!elegido) {
            elegido = j;
            continue;
        }
        // A player replaces the choice if his first counter is no higher and his sum of basics is
        // lower after clearing its two lowest bits. Sums of 200 and 203 both count as 200, so the
        // earlier player stays.
        if (j->m_Estadisticas.m_anContador[0] <= elegido->m_Estadisticas.m_anContador[0] &&
            (j->SumaBasicas() & ~3) < (elegido->SumaBasicas() & ~3))
            elegido = j;
    }
    return elegido;
}

// Both codigo and jugador are outputs too: the caller must go on with the values left in them, not
// with those it passed.
bool OfrecerRespuesta(uint32_t& codigo, const CNXAviso& aviso, CEquipo& club, uint32_t& jugador)
{
    CJugador* j = JugadorAviso(aviso);
    jugador = aviso.m_nJugador;
    // These codes are refused whatever the notice says, although EjecutarRespuesta has cases for
    // several of them.
    if (EsCodigo(codigo, {1047, 1048, 1062, 1164, 1172, 1244, 1256, 1260, 1261, 1262, 1263, 1264, 1265, 1421}))
        return false;
    // The replacement comes before the screen check, so the screen tested is that of 10008, which
    // is 927, and not the 958 of 10024.
    if (codigo == 10024 && j && j->m_Contrato.m_nEquipo == club.m_nId)
        codigo = 10008;
    // A jump the program cannot make yet is not offered.
    if (const int pantalla = PantallaRespuesta(codigo))
        if (FabricaPantallas::g_bDesactivarSinPantalla && !FabricaPantallas::PuedeCrear(pantalla))
            return false;
    switch (codigo) {
    // A notice without a player still gets the answer; EjecutarRespuesta then skips the change and
    // just replies.
    case 1049: case 1249: case 1422:
        return !j || !j->EsTransferible();
    case 1166: {
        const COfertaJugador* t = j ? j->BuscarOfertaJugador(aviso.m_nEquipo) : nullptr;
        // Bit 0x02 is the one CambiarTerminos sets for 1166, so the answer is not offered on terms
        // that already have it.
        return t && (t->m_nClausulas & 0x02) == 0;
    }
    case 1205:
        return j && !j->EstaLesionado() && j->m_Contrato.m_nEquipo == club.m_nId;
    case 1206: case 1207: case 1209:
        return j && !j->EstaLesionado();
    case 1210:
        return club.GetNumNegociaciones() < 4 || GetNumCedidos(club) < 4;
    case 1215: case 10010:
        return !OpcionActiva(OPCION_FINANZAS_AUTOMATICAS);
    case 1217: case 1218: {
        const COfertaClub* o = j ? j->BuscarOfertaClub(aviso.m_nEquipo) : nullptr;
        if (!o)
            return false;
        // With contract flag 0x20 set, the clause must be strictly above the amount offered: a
        // clause of 5 million allows the answer against 4 million, but not against 5 million.
        return (j->m_Contrato.m_nFlags & 0x20) == 0 || j->m_Contrato.m_fClausula > o->m_fImporte;
    }
    case 1245: {
        // No doctor means a capacity of 0, which no injured count can be below. With a capacity of
        // 3, two injured players allow the answer and three do not.
        const CEmpleado* medico = OficinaClub(club) ? OficinaClub(club)->GetEmpleado(EMPLEADO_MEDICO) : nullptr;
        const int capacidad = medico ? static_cast<int>(medico->GetEfecto()) : 0;
        return j && j->m_Lesion.m_nNivelMedico == 0 && club.GetNumLesionados() < capacidad;
    }
    case 1246: case 1247:
        // Both bonuses must be zero, because the answer overwrites m_nPrimaPartido and would
        // replace one already set.
        return !OpcionActiva(OPCION_FINANZAS_AUTOMATICAS) && club.m_nPrimaPartido == 0 && club.m_nSegundaPrima == 0;
    case 1353: case 1431: case 1432: case 1433: case 1434: {
        uint32_t* nivel = nullptr;
        int maximo = 0;
        // The level is read after NivelEstadio has returned true, which guarantees that the
        // pointer is set.
        return NivelEstadio(club, codigo, &nivel, &maximo) && static_cast<int>(*nivel) + 1 < maximo;
    }
    case 1427: {
        // The squad must have at least 17 players, so one dismissal leaves no fewer than 16.
        if (club.m_aPlantilla.GetNum() <= 16)
            return false;
        CJugador* e = ElegirJugadorDespido(club);
        // The choice goes out through jugador; EjecutarRespuesta expects it back as jugadorBoton
        // and does not choose again.
        jugador = e ? e->m_nId : 0;
        return e != nullptr;
    }
    case 1435: {
        CJugador* s = j ? club.ElegirSustituto(j->m_nPosicion) : nullptr;
        jugador = s ? s->m_nId : 0;
        return s != nullptr;
    }
    case 1459: {
        const COfertaJugador* t = j ? j->BuscarOfertaJugador(club.m_nId) : nullptr;
        // The answer takes two years off, so at least three are needed: 3 becomes 1, while 2 would
        // become 0.
        return t && t->m_nAnos > 2;
    }
    case 10002:
        return IdCompeticionActual() != 6005;
    default:
        return true;
    }
}

// The notice's player is used in most cases; jugadorBoton matters for 1427 and 1435, and remitente
// for 1240.
CDesenlaceRespuesta EjecutarRespuesta(uint32_t codigo, uint32_t jugadorBoton, const CNXAviso& aviso, CEquipo& club,
                                      int remitente)
{
    CJugador* j = JugadorAviso(aviso);
    // Card answers must be caught before the table lookup, which would also return 955 for them
    // but without requesting the player and page that the card is to show.
    if (const int pagina = PaginaFichaRespuesta(codigo)) {
        PedirFichaJugador(j, 1, 1, 0).m_nPagina = pagina;
        return Pantalla(955);
    }
    if (const int pantalla = PantallaRespuesta(codigo))
        return Pantalla(pantalla);

    COfertaJugador t;
    switch (codigo) {
    case 1045:
        RecuperarJugador(club, aviso.m_nJugador);
        return Respuesta(1213, aviso.m_nJugador, aviso.m_nEquipo);
    // This group needs just the player: without terms from the club, TerminosClub builds them from
    // his contract. The next group changes terms already on offer and moves on when there are
    // none.
    case 1046: case 1047: case 1048:
    case 1255: case 1256: case 1420: case 1421:
        if (!j)
            return Siguiente();
        TerminosClub(*j, club, true, t);
        CambiarTerminos(codigo, aviso, t);
        return Presentar(club, *j, t, aviso);
    case 1051: case 1062: case 1164: case 1166: case 1172: case 1174: case 1366:
    case 1455: case 1456: case 1458: case 1459: case 1251: case 1252:
        if (!j || !TerminosClub(*j, club, false, t))
            return Siguiente();
        CambiarTerminos(codigo, aviso, t);
        return Presentar(club, *j, t, aviso);
    case 1049: case 1249: case 1422:
        if (j)
            j->SetTransferible(true);
        return Respuesta(6012, aviso.m_nJugador, aviso.m_nEquipo);
    case 1175: case 1176: case 1177: case 1225: case 1231: case 1409: case 1184: {
        COfertaClub* o = j ? j->BuscarOfertaClub(club.m_nId) : nullptr;
        if (!o)
            return Fin();
        // The change is made on a copy, which HacerOferta receives as a new offer, leaving the
        // amount in the existing record alone at this point.
        COfertaClub nueva = *o;
        // Code 1184 sets the amount to the contract's clause. The others scale the last offer:
        // 1000000 becomes 1200000 under 1176, and 1.5 applies to 1177, 1231 and 1409.
        if (codigo == 1184)
            nueva.m_fImporte = j->m_Contrato.m_fClausula;
        else
            nueva.m_fImporte *= codigo == 1175 ? 1.1f : codigo == 1176 ? 1.2f : codigo == 1225 ? 1.25f : 1.5f;
        club.HacerOferta(j, nullptr, &nueva, 0);
        return codigo == 1184 ? Fin() : UltimoDeNegociacion(club, *j);
    }
    case 1198: case 1244:
        return Siguiente();
    case 1206: case 1207: case 1209:
        if (j)
            j->SetNivelSeguro(static_cast<uint8_t>(codigo == 1206 ? 1 : codigo == 1207 ? 2 : 3));
        return Respuesta(1233, aviso.m_nJugador, aviso.m_nEquipo);
    case 1210:
        if (j) {
            club.RetirarOferta(j, true);
            j->SetEquipoProximaTemporada(club.m_nId, 255, false);
        }
        return Fin();
    case 1223: case 1232: case 1253: case 1307: case 1337: case 1461:
        if (j)
            club.RetirarOferta(j, true);
        return Fin();
    case 1217: case 1218:
        if (COfertaClub* o = j ? j->BuscarOfertaClub(aviso.m_nEquipo) : nullptr) {
            o->m_nFlags |= COfertaClub::kRechazada;
            if (codigo == 1217)
                o->m_nFlags |= COfertaClub::kAceptada;
            else
                o->m_nFlags &= static_cast<uint8_t>(~COfertaClub::kAceptada);
        }
        return Fin();
    case 1224: {
        bool aceptada = false;
        CEquipo* vendedor = EquipoPorId(aviso.m_nEquipo);
        COfertaClub* o = j ? j->BuscarOfertaClub(club.m_nId) : nullptr;
        if (aviso.m_nTipo == 1120 && vendedor && o) {
            const float valor = ValorarOferta(*vendedor, *j, *o);
            // The offer must reach nine tenths of the seller's own valuation: for a player valued
            // at 10 million, 9.5 million qualifies and 8 million does not. The random draw is made
            // after that test passes and can still refuse. A missing offer or seller, or another
            // notice type, also ends in reply 1398.
            if (valor >= 0.9f * vendedor->ValorarJugador(j) && Azar(100) <= 49) {
                o->m_nFlags |= COfertaClub::kAceptada;
                aceptada = true;
            }
        }
        return Respuesta(aceptada ? 1399 : 1398, aviso.m_nJugador, aviso.m_nEquipo);
    }
    case 1237: case 1238: case 1239: case 1241: case 1242: {
        CMerchandising* m = OficinaClub(club) ? &OficinaClub(club)->m_Merchandising : nullptr;
        const uint32_t producto = aviso.m_nValor;
        const uint32_t cantidad = codigo == 1237 ? 10000 : codigo == 1238 ? 15000 : codigo == 1239 ? 20000
                                : codigo == 1241 ? 5000 : 12000;
        // The notice's value serves as the product index, so it is checked before the array is
        // written. The quantity replaces any earlier order and is not added to it.
        if (m && producto < static_cast<uint32_t>(CMerchandising::kNumProductos))
            m->m_aProductos[producto].m_nPedido = cantidad;
        // The count kept as a figure: the notice groups its thousands as the language it is shown in
        // does ("10.000", "10,000", "10 000").
        char numero[kTamTexto];
        CifraAviso(numero, ECifraAviso::Numero, cantidad);
        char nombre[128] = "";
        if (const char* n = NombreProductoMerchandising(static_cast<int>(producto))) {
            // The name is copied because it is lowered in place, and it stays empty if the product
            // has none. The cast to unsigned char is required: tolower is undefined for negative
            // values other than EOF, which accented letters can give where char is signed.
            std::snprintf(nombre, sizeof nombre, "%s", n);
            for (char* c = nombre; *c; ++c)
                *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
        return Respuesta(1501, 0, club.m_nId, numero, nombre);
    }
    case 1240: {
        // Everything but an explicit yes ends here, with the employee kept and m_bDespedido not
        // set.
        if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbwinempleadomensajes::TX_DESPEDIRLO, 6, 0, 0) != GFX_MB_SI)
            return Fin();
        const int tipo = TipoEmpleadoMensaje(remitente);
        // The sender may not correspond to a post in the office, so the type is checked against
        // the range before it is used.
        if (tipo >= 0 && tipo < CHumanoEquipoClub::kNumEmpleados)
            DespedirEmpleado(club, tipo);
        CDesenlaceRespuesta d = Fin();
        d.m_bDespedido = true;
        return d;
    }
    case 1245:
        if (j)
            AplicarMedico(club, *j);
        return Respuesta(1354, aviso.m_nJugador, aviso.m_nEquipo);
    case 1246: case 1247:
        club.m_nPrimaPartido = codigo == 1246 ? 10000000u : 20000000u;
        return Respuesta(1499, 0, club.m_nId);
    case 1248: case 1427: {
        // Code 1248 dismisses the notice's player, while 1427 dismisses the one chosen when the
        // answer was offered. Id 0 dismisses nobody.
        const uint32_t id = codigo == 1248 ? aviso.m_nJugador : jugadorBoton;
        if (id)
            DespedirJugador(club, id);
        return Respuesta(1441, id, aviso.m_nEquipo);
    }
    case 1353: case 1431: case 1432: case 1433: case 1434: {
        uint32_t* nivel = nullptr;
        int maximo = 0;
        NivelEstadio(club, codigo, &nivel, &maximo);
        if (nivel)
            ++*nivel;
        // Replies 1444 to 1447 follow the order of codes 1431 to 1434, so 1433 gives 1446; 1353
        // lies outside that run and has its own.
        const uint32_t respuesta = codigo == 1353 ? 1448 : 1444 + (codigo - 1431);
        return Respuesta(respuesta, 0, club.m_nId);
    }
    case 1425:
        return Respuesta(CompletarAlineacion(club) ? 1497 : 1498, 0, club.m_nId);
    case 1426: case 1428: case 1430: {
        const int tipo = codigo == 1426 ? EMPLEADO_PSICOLOGO : codigo == 1428 ? EMPLEADO_JARDINERO : EMPLEADO_OJEADOR;
        ContratarNuevo(club, tipo);
        return Respuesta(codigo == 1426 ? 1440 : codigo == 1428 ? 1442 : 1443, 0, club.m_nId);
    }
    case 1435: {
        // The substitute is looked up again by id in the squad; if he or the notice's player is
        // not found, the line-up is left as it was.
        CJugador* s = club.BuscarJugador(jugadorBoton);
        if (!j || !s)
            return Fin();
        std::swap(j->m_nHueco, s->m_nHueco);
        std::swap(j->m_nPosicion, s->m_nPosicion);
        return Respuesta(1449, aviso.m_nJugador, aviso.m_nEquipo, s->m_pszNombre);
    }
    case 1436:
        club.ElegirTacticaDefensiva();
        return Respuesta(1473, 0, club.m_nId);
    case 1437:
        club.ElegirTacticaOfensiva();
        return Respuesta(1474, 0, club.m_nId);
    case 1439:
        NuevaBusquedaSecretario(club, j);
        return Fin();
    case 1492: case 1493:
        if (j) {
            // Both answers mark the request as answered, and kAceptada tells them apart. The
            // refusal clears that bit explicitly, so an earlier acceptance does not survive.
            j->m_PeticionCesion.m_nFlags |= CPeticionCesion::kContestada;
            if (codigo == 1492)
                j->m_PeticionCesion.m_nFlags |= CPeticionCesion::kAceptada;
            else
                j->m_PeticionCesion.m_nFlags &= static_cast<uint8_t>(~CPeticionCesion::kAceptada);
        }
        return Fin();
    // A code without an effect of its own closes the exchange and leaves the club unchanged.
    default:
        return Fin();
    }
}
