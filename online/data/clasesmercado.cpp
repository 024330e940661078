// The player actions, the news store and the transfer market's lists and actions: bodies, the
// host's checks and the relation answers.
#include "online/data/clasesmercado.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "club/cajaequipo.h"
#include "club/noticias.h"
#include "club/ofertas.h"
#include "club/plantilla.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/cuentaflujo.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/equipo.h"
#include "core/flujomemoria.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listatransferibles.h"
#include "core/opciones.h"
#include "online/bd/vtdadb.h"
#include "online/data/clasesdatos.h"
#include "online/data/copialectura.h"

// Carries out transfer market actions in two halves. On a client EscribirDatos writes the key and
// any values the screens left in thread-wide variables such as these; on the host LeerDatos reads
// them, looks up the player and the club, checks that the sender runs the club concerned, and then
// changes the game. Most action writers send nothing on the host, and their readers do nothing on
// a client. The listing actions differ, since their writer does the work itself, while the market
// lists and the news travel as whole bodies. The relation answers translate one class's key into
// another's.
thread_local uint32_t ValorCesionOnline = 0;
// Any value but 0 means the loan is meant for the affiliate. It is sent as exactly 0 or 1.
thread_local uint8_t CesionAFilialOnline = 0;

namespace {

constexpr uint32_t kEquipoAtado = 9955;        // a player tied to no club of the game
constexpr uint32_t kPrimerEquipoSinClub = 9950;  // from here on no owning club pays a fee
// Checked only when the club bids for a player it does not own, so a full club can still offer new
// terms to its own players.
constexpr unsigned kMaxPropios = 30;
constexpr int kMaxNegociaciones = 4;
constexpr unsigned kMaxCedidos = 4;
constexpr uint32_t kPaisValorCesion = 30;      // league country whose loans carry the sent value
// Serves both as the value of a loan whose league does not use the sent one and as the highest
// value a client may send.
constexpr uint32_t kValorMovimiento = 255;
constexpr double kPrimaEstrella = 200000000.0;  // added to the fee for a player rated 85 or more
// Added to a release clause fixed in the contract to give the highest fee accepted for the player.
constexpr double kMargenClausula = 50000000.0;

CEquipo* ClubMercado(uint32_t id)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // Id 0 and ids above 65,535 yield null without reaching the table, so a club id taken from a
    // key can be passed in as it comes.
    return equipos && id != 0 && id <= 0xFFFF ? equipos->GetEquipo(id) : nullptr;
}

bool Opcion5()
{
    // Without an options object the option counts as off, and the affiliate then plays no part in
    // the checks of a contract offer.
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(5) != 0;
}

std::string NombreClub(uint32_t id)
{
    const CEquipo* e = ClubMercado(id);
    // Used for log lines, so a player without a known club still gives a readable text instead of
    // a null name.
    return e ? e->GetNombre() : "(SIN EQUIPO)";
}

uint32_t Dueno(const CJugador& j)
{
    // The owner is the club named in the contract, not m_nEquipo, and the two fields can hold
    // different clubs. Rights over transfers and answers go by this one.
    return j.m_Contrato.m_nEquipo;
}

// Counting the foreign players against the competition of `club` (or of its affiliate) refuses
// the player: with `propio` only when the club is already over the limit.
bool ExtranjerosLlenos(const CEquipo& club, const CJugador& j, uint32_t competicion, bool propio)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    CCompeticion* c = lista ? lista->Buscar(static_cast<int32_t>(competicion)) : nullptr;
    // An unknown competition, or a player who does not count as foreign in it, never refuses
    // anyone.
    if (!c || !EsPaisExtranjeroEnCompeticion(c, j.m_nNacionalidad))
        return false;
    const int limite = LimiteExtranjerosPlantilla(c);
    const int extranjeros = club.GetNumExtranjeros();
    // With a limit of 5 and 5 foreign players, a newcomer is refused because he would be the
    // sixth, while a player already owned is refused only from 6 on.
    return propio ? extranjeros > limite : extranjeros >= limite;
}

// All four negotiation slots of the club are in use and none is for this player.
bool SinHuecoNegociacion(const CEquipo& club, const CJugador& j)
{
    // With four negotiations open, a new offer for a player already among them still passes, since
    // it reuses his slot.
    return club.GetNumNegociaciones() >= kMaxNegociaciones && !club.BuscarNegociacion(j.m_nId);
}

void CambiarAviso(CEquipo* club, uint32_t quitar, uint32_t poner, const CJugador& j)
{
    // The bidder's id comes from a key and may name no club in the table; there is then nobody to
    // notify.
    if (!club)
        return;
    CNXAviso aviso;
    // The old notice is deleted through one built with the same player and owner, so both must be
    // filled in the way they were when it was sent.
    aviso.IniciarValores(quitar, j.m_nId, Dueno(j));
    club->BorrarAviso(aviso);
    aviso.IniciarValores(poner, j.m_nId, Dueno(j));
    club->EnviarAviso(aviso);
}

// Reads the u32 key of a host's action; false on a short body.
bool LeerClaveAccion(CVTDABase& o, CNXInputStream& f)
{
    uint32_t clave = 0;
    if (f.Read(clave) != 4)
        return false;
    o.SetClave(clave);
    return true;
}

// A fee from the network: a number, not negative.
bool ImporteValido(float importe)
{
    // The comparison alone would turn away NaN but let infinity through, which is why isfinite is
    // tested as well.
    return std::isfinite(importe) && importe >= 0.0f;
}

bool ImportesTerminosValidos(const COfertaJugador& t)
{
    // One bad sum refuses the whole set of terms, so an offer is never entered with only some of
    // its figures.
    for (float v : {t.m_fClausula, t.m_fSueldo, t.m_fPrimaGol, t.m_fPrimaCopa, t.m_fPrimaEuropa, t.m_fPrimaTitulo,
                    t.m_fPrimaObjetivo})
        if (!ImporteValido(v))
            return false;
    return true;
}

// The owner's club of the player in the key's high half, for the companions' relation answers.
bool DuenoDeClave(uint32_t clave, uint32_t& salida)
{
    // Player 1200 and team 45 make the key 1200 x 65,536 + 45 = 78,643,245, whose high half is
    // 1200 again. An unknown player answers false with key 0.
    const CJugador* j = JugadorDeClaveVTDA(ParteAltaClave(clave));
    salida = j ? Dueno(*j) : 0;
    return j != nullptr;
}

// Splits a joined key for its two plain relations: the low half goes to the team and the high half
// to the player. For another class s is left untouched, so callers set it to 0 beforehand.
bool Mitades(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    if (c == FabricaDe<CVTDAEquipo>()) {
        s = ParteBajaClave(k);
        return true;
    }
    if (c == FabricaDe<CVTDAJugador>()) {
        s = ParteAltaClave(k);
        return true;
    }
    return false;
}

// For a class that shares the caller's key, which is passed on whole. It sits first in an "or"
// with Mitades, which is tried only when the class does not match.
bool Propia(FabricaVTDA c, FabricaVTDA esperada, uint32_t k, uint32_t& s)
{
    if (c != esperada)
        return false;
    s = k;
    return true;
}

// The listing actions' writer: on the host only for the player's own club's user.
template <class F>
bool Listar(CVTDABase& o, const char* accion, F hacer)
{
    CJugador* j = JugadorDeClaveVTDA(o.GetClave());
    if (!j)
        return false;
    // Off the host no ownership is checked at this point. On the host the sender must run the club
    // that owns the contract, whichever team the player is in.
    if (EsAnfitrionVTDA(o) && !CVTDAAccion::SocioDe(o, Dueno(*j), accion))
        return false;
    return hacer(*j);
}

bool LeerLista(CListaTransferibles* lista, CNXInputStream& f)
{
    if (!lista)
        return false;
    // The count is checked against the bytes left before the list is sized.
    const int32_t inicio = f.GetPosition();
    uint16_t n = 0;
    if (f.Read(n) != 2)
        return false;
    // Each entry takes at least two bytes, so a count of 1000 with 1500 bytes left is refused, as
    // it would need 2000. The sums are made in 64 bits so that mixed signs cannot distort them.
    // The seek then returns to the count before the list reads itself.
    if (static_cast<int64_t>(n) * 2 > static_cast<int64_t>(f.GetSize()) - f.GetPosition() || !f.Seek(inicio))
        return false;
    return lista->Leer(f);
}

}  // namespace

// ---- Shared

bool CVTDAAccion::EscribirClave(const CVTDABase& o, CNXOutputStream& f)
{
    // A key travels only from client to host. On the host nothing is written and the answer is
    // still true, which matches the client's reader, which takes nothing from the stream.
    if (!EsAnfitrionVTDA(o))
        f.WriteDWord(o.GetClave());
    return true;
}

bool CVTDAAccion::SocioDe(const CVTDABase& o, uint32_t equipo, const char* accion)
{
    // The sender is identified by the object's own peer id, not by anything in the body. A refusal
    // is logged with the action's name, the team and the user.
    if (UsuarioLlevaEquipoVTDA(o, o.m_nIdPeer, equipo))
        return true;
    char linea[128];
    std::snprintf(linea, sizeof linea, "%s RECHAZADA: EL EQUIPO %u NO ES DEL USUARIO %u", accion, equipo, o.m_nIdPeer);
    Log(o, linea);
    return false;
}

void CVTDAAccion::Log(const CVTDABase& o, const std::string& linea)
{
    // An object with no database has nowhere to log to, and the line is dropped.
    if (o.m_pBD)
        o.m_pBD->Log(linea.c_str());
}

// Gives the highest fee the club may offer: a ceiling based on the player, then cut down to the
// club's own cash value for the week.
double TopeOfertaTraspaso(const CEquipo& club, const CJugador& j, int semana)
{
    // The cash box takes a changeable club, while this function only reads values from it; the
    // cast bridges the two.
    CCajaEquipo caja(const_cast<CEquipo&>(club));
    double tope;
    if (j.m_Contrato.m_nFlags & CContrato::kClausulaFijada) {
        // A fixed clause of 80,000,000 gives a ceiling of 130,000,000 before the cash limit.
        tope = static_cast<double>(j.m_Contrato.m_fClausula) + kMargenClausula;
    } else {
        tope = 1.8 * CalcularClausulaRescision(static_cast<int>(club.m_nNivel), j.SumaBasicas() >> 2, j.GetEdad());
        // Keeps the ceiling from falling under a tenth of the week 0 value. A computed clause of
        // 10,000,000 gives 18,000,000, but a week 0 value of 300,000,000 raises that to
        // 30,000,000.
        tope = std::max(tope, 0.1 * caja.GetValorSemana(0));
    }
    // The cash value has the last word, even over a fixed clause: with 25,000,000 for the week, a
    // ceiling of 30,000,000 becomes 25,000,000.
    return std::min(tope, static_cast<double>(caja.GetValorSemana(semana)));
}

// ---- Actions on a player

bool CVTDAPromocionarJuvenilEquipo::EscribirDatos(CNXOutputStream& f)
{
    return CVTDAAccion::EscribirClave(*this, f);
}

bool CVTDAPromocionarJuvenilEquipo::LeerDatos(CNXInputStream& f)
{
    // Off the host the action has no body, so the reader succeeds without touching the stream. The
    // other action readers with this test work the same way.
    if (!EsAnfitrionVTDA(*this))
        return true;
    if (!LeerClaveAccion(*this, f))
        return false;
    CEquipo* club = ClubMercado(ParteBajaClave(m_nClave));
    CJugador* j = JugadorDeClaveVTDA(ParteAltaClave(m_nClave));
    // Club and player are looked up first, so SocioDe runs, and logs a refusal, only for a key
    // that names both.
    if (!club || !j || !CVTDAAccion::SocioDe(*this, club->m_nId, "PROMOCION"))
        return false;
    RecuperarJugador(*club, j->m_nId);
    return true;
}

bool CVTDAPromocionarJuvenilEquipo::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    return Mitades(c, k, s);
}

bool CVTDAModifOfertaJugadorEquipo::EscribirDatos(CNXOutputStream& f)
{
    if (EsAnfitrionVTDA(*this))
        return true;
    f.WriteDWord(m_nClave);
    // Stands in when no terms have been set on this thread, so the body keeps the same layout and
    // the host can still read it.
    COfertaJugador vacia;
    const COfertaJugador* t = CContextoJuego::m_pOfertaContratoOnline;
    try {
        (t ? *t : vacia).Escribir(f);
    } catch (int) {
        return false;
    }
    return !f.HasError();
}

bool CVTDAModifOfertaJugadorEquipo::LeerDatos(CNXInputStream& f)
{
    if (!EsAnfitrionVTDA(*this))
        return true;
    if (!LeerClaveAccion(*this, f))
        return false;
    COfertaJugador terminos;
    // The terms are cleared before the read so that nothing undefined is left in them.
    terminos.Limpiar();
    try {
        terminos.Leer(f);
    } catch (int) {
        return false;
    }
    CEquipo* club = ClubMercado(ParteBajaClave(m_nClave));
    CJugador* j = JugadorDeClaveVTDA(ParteAltaClave(m_nClave));
    // The sums are tested before SocioDe, so a body with a bad figure is refused without an
    // ownership line in the log.
    if (!club || !j || !ImportesTerminosValidos(terminos) || !CVTDAAccion::SocioDe(*this, club->m_nId, "OFERTA"))
        return false;
    // The terms are entered under the club of the key, whatever team they name themselves. The
    // cast loses nothing, as ClubMercado takes no id above 65,535.
    terminos.m_nEquipo = static_cast<uint16_t>(club->m_nId);
    club->HacerOferta(j, &terminos, nullptr, 1);
    return true;
}

bool CVTDAModifOfertaJugadorEquipo::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    // The companion class takes the same joined key, and the team and the player each take their
    // half of it.
    return Propia(c, FabricaDe<CVTDAEquipoContratoModifOfertaJugadorEquipo>(), k, s) || Mitades(c, k, s);
}

bool CVTDAModifOfertaJugadorEquipoContrato::EscribirDatos(CNXOutputStream& f)
{
    if (EsAnfitrionVTDA(*this))
        return true;
    f.WriteDWord(m_nClave);
    COfertaClub vacia;
    // Only the club offer travels in this action; the contract terms have their own in
    // CVTDAModifOfertaJugadorEquipo. An empty offer is sent when none has been set on the thread.
    const COfertaClub* o = CContextoJuego::m_pOfertaJugadorOnline;
    try {
        (o ? *o : vacia).Escribir(f);
    } catch (int) {
        return false;
    }
    return !f.HasError();
}

bool CVTDAModifOfertaJugadorEquipoContrato::LeerDatos(CNXInputStream& f)
{
    if (!EsAnfitrionVTDA(*this))
        return true;
    if (!LeerClaveAccion(*this, f))
        return false;
    COfertaClub oferta;
    try {
        oferta.Leer(f);
    } catch (int) {
        return false;
    }
    CEquipo* club = ClubMercado(ParteBajaClave(m_nClave));
    CJugador* j = JugadorDeClaveVTDA(ParteAltaClave(m_nClave));
    // The fee is the one figure tested here, before the ownership check and before the offer
    // reaches the club.
    if (!club || !j || !ImporteValido(oferta.m_fImporte) || !CVTDAAccion::SocioDe(*this, club->m_nId, "OFERTA"))
        return false;
    // As with the contract terms, the bidder is taken from the key, so a client cannot place the
    // offer in another club's name.
    oferta.m_nEquipo = club->m_nId;
    club->HacerOferta(j, nullptr, &oferta, 1);
    return true;
}

bool CVTDAModifOfertaJugadorEquipoContrato::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    return Propia(c, FabricaDe<CVTDAEquipoContratoModifOfertaJugadorEquipoContrato>(), k, s) || Mitades(c, k, s);
}

// The companions carry their key both ways; they bring the player's owning club along.
#define KLB_COMPANERA_VTDA(Nombre, Accion)                                                   \
    bool Nombre::EscribirDatos(CNXOutputStream& f)                                           \
    {                                                                                        \
        f.WriteDWord(m_nClave);                                                              \
        return true;                                                                         \
    }                                                                                        \
    bool Nombre::LeerDatos(CNXInputStream& f) { return LeerClaveAccion(*this, f); }         \
    bool Nombre::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)                    \
    {                                                                                        \
        s = 0;                                                                               \
        return c == FabricaDe<CVTDAEquipo>() && DuenoDeClave(k, s);                          \
    }                                                                                        \
    bool Nombre::ClaveRelacionadaInversa(FabricaVTDA c, uint32_t k, uint32_t& s)             \
    {                                                                                        \
        if (c == FabricaDe<Accion>()) {                                                      \
            s = k;                                                                           \
            return true;                                                                     \
        }                                                                                    \
        return CVTDABase::ClaveRelacionadaInversa(c, k, s);                                  \
    }

// Each companion shares its action's key unchanged, so the inverse answer just returns it.
// Forwards it answers for CVTDAEquipo alone, with the club that owns the contract: for the key of
// player 1200 and team 45 that is 1200's owner, not 45.
KLB_COMPANERA_VTDA(CVTDAEquipoContratoModifOfertaJugadorEquipo, CVTDAModifOfertaJugadorEquipo)
KLB_COMPANERA_VTDA(CVTDAEquipoContratoModifOfertaJugadorEquipoContrato, CVTDAModifOfertaJugadorEquipoContrato)
KLB_COMPANERA_VTDA(CVTDAEquipoComprobarOfertaSegunCotizacion, CVTDAComprobarOfertaSegunCotizacion)

#undef KLB_COMPANERA_VTDA

bool CVTDACambiarTipoSeguroJugador::EscribirDatos(CNXOutputStream& f)
{
    if (EsAnfitrionVTDA(*this))
        return true;
    f.WriteDWord(m_nClave);
    // Widened to four bytes because the host reads the level as a u32; the two widths must change
    // together.
    f.WriteDWord(static_cast<uint32_t>(CContextoJuego::m_nNivelSeguroOnline));
    return !f.HasError();
}

bool CVTDACambiarTipoSeguroJugador::LeerDatos(CNXInputStream& f)
{
    if (!EsAnfitrionVTDA(*this))
        return true;
    if (!LeerClaveAccion(*this, f))
        return false;
    uint32_t nivel = 0;
    if (f.Read(nivel) != 4)
        return false;
    // The key of this action is the plain player id. The user must run the team in m_nEquipo here,
    // not the club that holds the contract.
    CJugador* j = JugadorDeClaveVTDA(m_nClave);
    // The section that carries the level takes 0..3 only.
    if (!j || nivel > 3 || !CVTDAAccion::SocioDe(*this, j->m_nEquipo, "SEGURO"))
        return false;
    // Narrowing is harmless only after the range test: without it a sent 256 would turn into level
    // 0.
    j->SetNivelSeguro(static_cast<uint8_t>(nivel));
    return true;
}

bool CVTDACambiarTipoSeguroJugador::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    return Propia(c, FabricaDe<CVTDAJugador>(), k, s);
}

bool CVTDAComprobarOfertaSegunCotizacion::EscribirDatos(CNXOutputStream& f)
{
    if (EsAnfitrionVTDA(*this))
        return true;
    f.WriteDWord(m_nClave);
    // The seller travels as 16 bits after the key, and the reader takes exactly two bytes for it.
    f.WriteWord(CContextoJuego::m_nEquipoVendedorOnline);
    return !f.HasError();
}

bool CVTDAComprobarOfertaSegunCotizacion::LeerDatos(CNXInputStream& f)
{
    if (!EsAnfitrionVTDA(*this))
        return true;
    if (!LeerClaveAccion(*this, f))
        return false;
    uint16_t vendedorId = 0;
    if (f.Read(vendedorId) != 2)
        return false;
    CEquipo* club = ClubMercado(ParteBajaClave(m_nClave));
    CJugador* j = JugadorDeClaveVTDA(ParteAltaClave(m_nClave));
    if (!club || !j || !CVTDAAccion::SocioDe(*this, club->m_nId, "COMPROBACION"))
        return false;
    // Looks for the offer this club has already made; the action judges an existing offer and does
    // not create one.
    COfertaClub* oferta = j->BuscarOfertaClub(club->m_nId);
    // Only the club that holds the player's contract judges an offer for him.
    CEquipo* vendedor = vendedorId == Dueno(*j) ? ClubMercado(vendedorId) : nullptr;
    // No offer, or a seller who does not own the player, still ends in true with nothing changed.
    // Only a bad key, an unknown club or player, or the wrong user counts as a failure.
    if (oferta && vendedor) {
        const double valor = ValorarOferta(*vendedor, *j, *oferta);
        const double precio = vendedor->ValorarJugador(j);
        // With a price of 10,000,000, an offer valued at 8,000,000 stays open, while one at
        // 9,500,000 is accepted if Azar(100) comes out below 50. The number is drawn only for
        // offers that reach the 90 percent.
        if (valor >= 0.9 * precio && Azar(100) < 50)
            oferta->m_nFlags |= COfertaClub::kAceptada;
    }
    return true;
}

bool CVTDAComprobarOfertaSegunCotizacion::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    return Propia(c, FabricaDe<CVTDAEquipoComprobarOfertaSegunCotizacion>(), k, s) || Mitades(c, k, s);
}

bool CVTDANoticias::LeerDatos(CNXInputStream& f)
{
    // A thread without a news store refuses the body; the null test must come before the store is
    // dereferenced in the call below.
    CNoticias* noticias = CContextoJuego::m_pNoticias;
    // A body that does not read whole changes nothing.
    return noticias && LeerEnteroVTDA(f, *noticias);
}

bool CVTDANoticias::EscribirDatos(CNXOutputStream& f)
{
    const CNoticias* noticias = CContextoJuego::m_pNoticias;
    if (!noticias)
        return false;
    return noticias->Escribir(f);
}

// ---- The market lists

bool CVTDAListaVentas::LeerDatos(CNXInputStream& f)
{
    // The transfer list and the loan list share one type and one reader; only the pointer chosen
    // here tells them apart.
    return LeerLista(CContextoJuego::m_pListaTransferibles, f);
}

bool CVTDAListaVentas::EscribirDatos(CNXOutputStream& f)
{
    const CListaTransferibles* l = CContextoJuego::m_pListaTransferibles;
    // A missing list answers false with nothing written, and LeerLista refuses a missing list in
    // the same way.
    return l && l->Escribir(f);
}

bool CVTDAListaVentas::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    return CVTDABase::ClaveRelacionada(c, k, s);
}

bool CVTDAListaCedibles::LeerDatos(CNXInputStream& f)
{
    // Goes through the same count check as the transfer list, so an oversized count is refused
    // before the list is resized.
    return LeerLista(CContextoJuego::m_pListaCedibles, f);
}

bool CVTDAListaCedibles::EscribirDatos(CNXOutputStream& f)
{
    const CListaTransferibles* l = CContextoJuego::m_pListaCedibles;
    return l && l->Escribir(f);
}

bool CVTDAListaCedibles::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    return CVTDABase::ClaveRelacionada(c, k, s);
}

// ---- Listing actions: the writer acts on whichever side writes them

#define KLB_LISTADO_VTDA(Nombre, Lista, Marca, Poner, Operacion, Texto)               \
    bool Nombre::LeerDatos(CNXInputStream&) { return true; }                           \
    bool Nombre::EscribirDatos(CNXOutputStream&)                                       \
    {                                                                                  \
        return Listar(*this, Texto, [](CJugador& j) {                                  \
            if (j.Marca() == Poner)                                                    \
                return false;                                                          \
            j.Operacion(Poner);                                                        \
            return true;                                                               \
        });                                                                            \
    }                                                                                  \
    bool Nombre::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)              \
    {                                                                                  \
        s = 0;                                                                         \
        if (c == FabricaDe<CVTDAJugador>()) {                                          \
            s = k;                                                                     \
            return true;                                                               \
        }                                                                              \
        return c == FabricaDe<Lista>();                                                \
    }

// Each pair works on one mark, with true to list the player and false to take him off. If the mark
// already has the wanted value the writer answers false and changes nothing, so listing a listed
// player twice acts once. The market list is related with key 0, since it has no key of its own.
KLB_LISTADO_VTDA(CVTDAJugadorVenta, CVTDAListaVentas, EsTransferible, true, SetTransferible, "VENTA")
KLB_LISTADO_VTDA(CVTDAJugadorVentaNo, CVTDAListaVentas, EsTransferible, false, SetTransferible, "VENTA")
KLB_LISTADO_VTDA(CVTDAJugadorCedible, CVTDAListaCedibles, EsCedible, true, SetCedible, "CESION")
KLB_LISTADO_VTDA(CVTDAJugadorCedibleNo, CVTDAListaCedibles, EsCedible, false, SetCedible, "CESION")

#undef KLB_LISTADO_VTDA

// ---- Offers

bool CVTDAOfertaJugadorEquipo::EscribirDatos(CNXOutputStream& f)
{
    if (EsAnfitrionVTDA(*this))
        return true;
    f.WriteDWord(m_nClave);
    // These two empty records are sent for whatever the thread has not set, so the host finds both
    // parts in the body.
    COfertaJugador terminos;
    COfertaClub oferta;
    try {
        (CContextoJuego::m_pOfertaContratoOnline ? *CContextoJuego::m_pOfertaContratoOnline : terminos).Escribir(f);
        (CContextoJuego::m_pOfertaJugadorOnline ? *CContextoJuego::m_pOfertaJugadorOnline : oferta).Escribir(f);
    } catch (int) {
        return false;
    }
    return !f.HasError();
}

bool CVTDAOfertaJugadorEquipo::LeerDatos(CNXInputStream& f)
{
    if (!EsAnfitrionVTDA(*this))
        return true;
    if (!LeerClaveAccion(*this, f))
        return false;
    try {
        // The contract terms come first and the club offer second, in the order the writer sends
        // them. Both are read into the object's own members.
        m_Terminos.Leer(f);
        m_OfertaClub.Leer(f);
    } catch (int) {
        return false;
    }
    CJugador* p = JugadorDeClaveVTDA(ParteAltaClave(m_nClave));
    CEquipo* t = ClubMercado(ParteBajaClave(m_nClave));
    if (!p || !t || !CVTDAAccion::SocioDe(*this, t->m_nId, "OFERTA"))
        return false;
    // The entries are the offering club's, whatever team they name.
    m_Terminos.m_nEquipo = static_cast<uint16_t>(t->m_nId);
    m_OfertaClub.m_nEquipo = t->m_nId;
    // The sums are checked before any rule below uses them; NaN, for one, would pass a "greater
    // than" test against the ceiling.
    if (!ImportesTerminosValidos(m_Terminos) || !ImporteValido(m_OfertaClub.m_fImporte))
        return false;
    CEquipo* filial = t->GetFilial();
    // A player counts as tied if his team is 9955, if he is in the club's second list, or, with
    // option 5 on, if he is in the club's affiliate.
    const bool atado = p->m_nEquipo == kEquipoAtado || t->EstaEnSegundaLista(p->m_nId) ||
                       (Opcion5() && filial && filial->m_nId == p->m_nEquipo);
    const bool propio = Dueno(*p) == t->m_nId;
    // A club with 30 players of its own cannot bid for another one, but can still renew those it
    // has.
    if (!propio && GetNumPropios(*t) >= kMaxPropios)
        return false;
    // A player already on loan at this club cannot be bid for by it while the loan stands.
    if (p->m_pCesion && p->m_pCesion->m_nEquipo == t->m_nId)
        return false;
    const bool paraFilial = atado || (m_Terminos.m_nClausulas & 0x40) != 0;
    // Chooses whose competition sets the foreign player limit: the affiliate's for a tied player
    // or when the terms carry bit 0x40, provided option 5 is on and there is an affiliate.
    // Otherwise the club's own applies.
    const CEquipo& registro = paraFilial && Opcion5() && filial ? *filial : *t;
    if (ExtranjerosLlenos(*t, *p, registro.m_nCompeticion, propio))
        return false;
    // Built before the offer is made, so it names the owner as he stood when the offer arrived.
    // Both paths without a fee share it.
    const std::string lineaA = "===> EL EQUIPO " + std::string(t->GetNombre()) +
                               " HA HECHO UNA OFERTA DE CONTRATO AL ***JUGADOR*** " + p->GetNombre() + " DEL " +
                               NombreClub(Dueno(*p)) + "<===";
    // The club's own player gets new terms with no club offer, so neither the slot test nor the
    // money tests below apply to him.
    if (propio) {
        t->HacerOferta(p, &m_Terminos, nullptr, 1);
        CVTDAAccion::Log(*this, lineaA);
        return true;
    }
    const bool conTraspaso = (m_Terminos.m_nEstado & 0x08) != 0;
    // Bit 0x08 of the terms' state asks for a fee. Without it, or when the player's team id is
    // 9950 or higher, the offer goes to the player alone: one from team 9955 takes this path even
    // with the bit set.
    if (!conTraspaso || p->m_nEquipo >= kPrimerEquipoSinClub) {
        if (SinHuecoNegociacion(*t, *p))
            return false;
        // An offer without a fee replaces an earlier one with a fee, so the club's old entry is
        // removed first. When the fee bit is set the entry stays.
        if (!conTraspaso && p->BuscarOfertaClub(t->m_nId))
            p->QuitarOfertasClub(t->m_nId);
        t->HacerOferta(p, &m_Terminos, nullptr, 0);
        CVTDAAccion::Log(*this, lineaA);
        return true;
    }
    // A fee: the amount is held against the ceiling before any sum is made with it.
    const int semana = static_cast<int>(CContextoJuego::m_nSemana);
    const double importe = m_OfertaClub.m_fImporte;
    if (importe > TopeOfertaTraspaso(*t, *p, semana))
        return false;
    // With bit 0x02 in the clauses, a fee of 40,000,000 calls for a balance of 240,000,000. The
    // extra sum is only required to be there; the offer itself carries the plain fee.
    const double necesario = importe + ((m_Terminos.m_nClausulas & 0x02) ? kPrimaEstrella : 0.0);
    if (CCajaEquipo(*t).GetSaldoSemana(semana) < necesario)
        return false;
    // Comes after the money tests and before HacerOferta, so a full club is turned away with
    // nothing changed.
    if (SinHuecoNegociacion(*t, *p))
        return false;
    t->HacerOferta(p, &m_Terminos, &m_OfertaClub, 0);
    CVTDAAccion::Log(*this, "===> EL EQUIPO " + std::string(t->GetNombre()) +
                                " HA HECHO UNA OFERTA DE CONTRATO AL ***EQUIPO*** " + NombreClub(Dueno(*p)) +
                                " POR EL JUGADOR " + p->GetNombre() + "<===");
    return true;
}

bool CVTDAOfertaJugadorEquipo::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    return Propia(c, FabricaDe<CVTDAOfertaJugadorEquipoContrato>(), k, s) || Mitades(c, k, s);
}

bool CVTDAOfertaJugadorEquipo::ClaveRelacionadaInversa(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    // No inverse relation of its own is added; the base class gives the answer.
    return CVTDABase::ClaveRelacionadaInversa(c, k, s);
}

bool CVTDAOfertaCesionJugadorEquipo::EscribirDatos(CNXOutputStream& f)
{
    if (EsAnfitrionVTDA(*this))
        return true;
    f.WriteDWord(m_nClave);
    // The body is nine bytes: key, value and one byte for the affiliate. The host reads the same
    // widths in the same order.
    f.WriteDWord(ValorCesionOnline);
    f.WriteByte(CesionAFilialOnline ? 1 : 0);
    return !f.HasError();
}

bool CVTDAOfertaCesionJugadorEquipo::LeerDatos(CNXInputStream& f)
{
    if (!EsAnfitrionVTDA(*this))
        return true;
    if (!LeerClaveAccion(*this, f))
        return false;
    uint8_t filialLeida = 0;
    if (f.Read(m_nValorCesion) != 4 || f.Read(filialLeida) != 1)
        return false;
    // Any other byte than 0 is stored as 1, so the member holds only 0 or 1.
    m_bAFilial = filialLeida ? 1 : 0;
    CJugador* p = JugadorDeClaveVTDA(ParteAltaClave(m_nClave));
    CEquipo* t = ClubMercado(ParteBajaClave(m_nClave));
    if (!p || !t || !CVTDAAccion::SocioDe(*this, t->m_nId, "CESION"))
        return false;
    // Stricter than SinHuecoNegociacion: with four negotiations open the loan is refused even if
    // one of them is for this player.
    if (t->GetNumNegociaciones() >= kMaxNegociaciones)
        return false;
    // The club that would take the player in: the affiliate when it is asked for and exists,
    // otherwise the club itself. The loan and foreign player limits are then counted on that club.
    CEquipo* r = m_bAFilial && t->GetFilial() ? t->GetFilial() : t;
    if (GetNumCedidos(*r) >= kMaxCedidos)
        return false;
    // The player is counted as a newcomer, so a club exactly at its limit refuses him.
    if (ExtranjerosLlenos(*r, *p, r->m_nCompeticion, false))
        return false;
    uint32_t valor = kValorMovimiento;
    if (r->m_nPaisLiga == kPaisValorCesion) {
        // The value sent stands for the move's value, a byte: 1..255.
        if (m_nValorCesion == 0 || m_nValorCesion > kValorMovimiento)
            return false;
        // Only a league of country 30 uses the sent value: there 120 is kept and 300 is refused.
        // Elsewhere the move takes 255 and whatever was sent is ignored.
        valor = m_nValorCesion;
    }
    // The move is entered under the club of the key even when the affiliate is to receive the
    // player; the last argument carries that difference.
    p->SetEquipoProximaTemporada(t->m_nId, valor, m_bAFilial != 0);
    CVTDAAccion::Log(*this, "===> EL EQUIPO " + std::string(r->GetNombre()) +
                                " HA HECHO UNA OFERTA DE CESION AL ***JUGADOR*** " + p->GetNombre() + " DEL EQUIPO " +
                                NombreClub(Dueno(*p)) + "<===");
    return true;
}

bool CVTDAOfertaCesionJugadorEquipo::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    return Mitades(c, k, s);
}

// The offers' companions read and write nothing; they bring the player's owning club along.
#define KLB_COMPANERA_OFERTA_VTDA(Nombre, Oferta)                                   \
    bool Nombre::LeerDatos(CNXInputStream&) { return true; }                        \
    bool Nombre::EscribirDatos(CNXOutputStream&) { return true; }                   \
    bool Nombre::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)           \
    {                                                                               \
        s = 0;                                                                      \
        if (c == FabricaDe<CVTDAJugador>()) {                                       \
            s = ParteAltaClave(k);                                                  \
            return true;                                                            \
        }                                                                           \
        return c == FabricaDe<CVTDAEquipo>() && DuenoDeClave(k, s);                 \
    }                                                                               \
    bool Nombre::ClaveRelacionadaInversa(FabricaVTDA c, uint32_t k, uint32_t& s)    \
    {                                                                               \
        if (c == FabricaDe<Oferta>()) {                                             \
            s = ClaveEquipoJugador(ParteAltaClave(k), ParteBajaClave(k));           \
            return true;                                                            \
        }                                                                           \
        return CVTDABase::ClaveRelacionadaInversa(c, k, s);                         \
    }

// The inverse answer splits the key and joins it again, which for a joined key gives the same
// number back. Forwards, CVTDAEquipo gets the club that owns the player and not the bidder in the
// low half.
KLB_COMPANERA_OFERTA_VTDA(CVTDAOfertaJugadorEquipoContrato, CVTDAOfertaJugadorEquipo)
KLB_COMPANERA_OFERTA_VTDA(CVTDAOfertaCesionJugadorEquipoContrato, CVTDAOfertaCesionJugadorEquipo)

#undef KLB_COMPANERA_OFERTA_VTDA

// ---- Answers of the owning club and the withdrawal

namespace {

// Reads the key of an answer on the host: its player, and the user must run his owning club.
CJugador* JugadorDeRespuesta(CVTDABase& o, CNXInputStream& f, const char* accion)
{
    // The key must be read first, as both the player and the club whose user may answer come from
    // it. A null result stands for a short body, an unknown player or a user who does not run the
    // owning club.
    if (!LeerClaveAccion(o, f))
        return nullptr;
    CJugador* p = JugadorDeClaveVTDA(ParteAltaClave(o.GetClave()));
    if (!p || !CVTDAAccion::SocioDe(o, Dueno(*p), accion))
        return nullptr;
    return p;
}

bool RespuestaTraspaso(CVTDABase& o, CNXInputStream& f, bool aceptar)
{
    if (!EsAnfitrionVTDA(o))
        return true;
    CJugador* p = JugadorDeRespuesta(o, f, "RESPUESTA");
    if (!p)
        return false;
    // The low half of the key names the bidder; the answering club is found through the player's
    // contract.
    const uint32_t ofertante = ParteBajaClave(o.GetClave());
    COfertaClub* e = p->BuscarOfertaClub(ofertante);
    // An offer no longer there, for instance one withdrawn meanwhile, is not an error: the answer
    // is taken and nothing changes.
    if (!e)
        return true;
    const bool aceptada = (e->m_nFlags & COfertaClub::kAceptada) != 0;
    e->m_nFlags |= COfertaClub::kRechazada;
    // If the offer already stands as answered, no notice or log line goes out. Turning down an
    // offer that was never accepted also ends here.
    if (aceptada == aceptar)
        return true;
    if (aceptar) {
        e->m_nFlags |= COfertaClub::kAceptada;
        // The bidder's pending notice gives way to the accepted one, and the branch below swaps
        // them back, so the club does not hold both for the same player.
        CambiarAviso(ClubMercado(ofertante), kAvisoOfertaPendienteVTDA, kAvisoOfertaAceptadaVTDA, *p);
    } else {
        // The complement is computed as an int, so it is cast back to the width of the flags.
        e->m_nFlags &= static_cast<uint8_t>(~COfertaClub::kAceptada);
        CambiarAviso(ClubMercado(ofertante), kAvisoOfertaAceptadaVTDA, kAvisoOfertaPendienteVTDA, *p);
    }
    CVTDAAccion::Log(o, "===> EL EQUIPO " + NombreClub(Dueno(*p)) +
                            (aceptar ? " ***ACEPTA***" : " ***RECHAZA***") + " LA OFERTA DE TRASPASO DEL " +
                            NombreClub(ofertante) + " POR EL JUGADOR " + p->GetNombre() + "<===");
    return true;
}

bool RespuestaCesion(CVTDABase& o, CNXInputStream& f, bool aceptar)
{
    if (!EsAnfitrionVTDA(o))
        return true;
    CJugador* p = JugadorDeRespuesta(o, f, "RESPUESTA");
    if (!p)
        return false;
    const bool aceptada = (p->m_nFlagsProximo & 0x04) != 0;
    // Bit 0x04 marks the loan as accepted, and bit 0x01 is set with either change. Flags 0x02
    // become 0x07 when accepted, and 0x07 becomes 0x03 when that is taken back.
    if (aceptar && !aceptada)
        p->m_nFlagsProximo |= 0x05;
    if (!aceptar && aceptada)
        p->m_nFlagsProximo = static_cast<uint8_t>((p->m_nFlagsProximo & ~0x04) | 0x01);
    // Unlike the transfer answer, this logs even when the flags already said the same.
    CVTDAAccion::Log(o, "===> EL EQUIPO " + NombreClub(Dueno(*p)) +
                            (aceptar ? " ***ACEPTA***" : " ***RECHAZA***") + " LA OFERTA DE CESION DEL " +
                            NombreClub(p->m_nEquipoProximo) + " POR EL JUGADOR " + p->GetNombre() + "<===");
    return true;
}

bool RelacionRespuestaTraspaso(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    if (c == FabricaDe<CVTDAJugador>()) {
        s = ParteAltaClave(k);
        return true;
    }
    if (c != FabricaDe<CVTDAEquipo>())
        return false;
    CJugador* j = JugadorDeClaveVTDA(ParteAltaClave(k));
    // The bidding club is related only while its offer is still among the player's offers; after
    // that the answer is false with key 0.
    if (!j || !j->BuscarOfertaClub(ParteBajaClave(k)))
        return false;
    s = ParteBajaClave(k);
    return true;
}

}  // namespace

bool CVTDAAceptarOfertaEquipo::LeerDatos(CNXInputStream& f)
{
    // Accepting and rejecting share one routine and one key; only the last argument differs, so a
    // change to the checks reaches both.
    return RespuestaTraspaso(*this, f, true);
}

bool CVTDAAceptarOfertaEquipo::EscribirDatos(CNXOutputStream& f)
{
    return CVTDAAccion::EscribirClave(*this, f);
}

bool CVTDAAceptarOfertaEquipo::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    return RelacionRespuestaTraspaso(c, k, s);
}

bool CVTDARechazarOfertaEquipo::LeerDatos(CNXInputStream& f)
{
    return RespuestaTraspaso(*this, f, false);
}

bool CVTDARechazarOfertaEquipo::EscribirDatos(CNXOutputStream& f)
{
    return CVTDAAccion::EscribirClave(*this, f);
}

bool CVTDARechazarOfertaEquipo::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    return RelacionRespuestaTraspaso(c, k, s);
}

bool CVTDAAceptarOfertaCesionEquipo::LeerDatos(CNXInputStream& f)
{
    // The loan answers pair up in the same way, over RespuestaCesion.
    return RespuestaCesion(*this, f, true);
}

bool CVTDAAceptarOfertaCesionEquipo::EscribirDatos(CNXOutputStream& f)
{
    return CVTDAAccion::EscribirClave(*this, f);
}

bool CVTDAAceptarOfertaCesionEquipo::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    // Here the team half is answered without looking for an offer, unlike
    // RelacionRespuestaTraspaso, because a loan is kept in the player's next-season fields and not
    // in his list of offers.
    return Mitades(c, k, s);
}

bool CVTDARechazarOfertaCesionEquipo::LeerDatos(CNXInputStream& f)
{
    return RespuestaCesion(*this, f, false);
}

bool CVTDARechazarOfertaCesionEquipo::EscribirDatos(CNXOutputStream& f)
{
    return CVTDAAccion::EscribirClave(*this, f);
}

bool CVTDARechazarOfertaCesionEquipo::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    return Mitades(c, k, s);
}

bool CVTDAEliminarOfertaAJugador::LeerDatos(CNXInputStream& f)
{
    if (!EsAnfitrionVTDA(*this))
        return true;
    if (!LeerClaveAccion(*this, f))
        return false;
    CJugador* p = JugadorDeClaveVTDA(ParteAltaClave(m_nClave));
    CEquipo* t = ClubMercado(ParteBajaClave(m_nClave));
    // A withdrawal belongs to the bidder, so the sender must run the club in the low half, not the
    // owner of the player as in the answers.
    if (!p || !t || !CVTDAAccion::SocioDe(*this, t->m_nId, "RETIRADA"))
        return false;
    t->RetirarOferta(p, true);
    return true;
}

bool CVTDAEliminarOfertaAJugador::EscribirDatos(CNXOutputStream& f)
{
    return CVTDAAccion::EscribirClave(*this, f);
}

bool CVTDAEliminarOfertaAJugador::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    s = 0;
    if (c == FabricaDe<CVTDAJugador>()) {
        s = ParteAltaClave(k);
        return true;
    }
    // The team, its negotiation slots and its office are those of the bidder, so they share the
    // low half of the key.
    if (c == FabricaDe<CVTDAEquipo>() || c == FabricaDe<CVTDAOfertasJugadoresEquipo>() ||
        c == FabricaDe<CVTDAHumanoEquipo>()) {
        s = ParteBajaClave(k);
        return true;
    }
    // The staff section is that of the player's owning club, found through his contract. An
    // unknown player gives false.
    return c == FabricaDe<CVTDAEmpleadosHumanoEquipo>() && DuenoDeClave(k, s);
}

bool CVTDAVerRival::LeerDatos(CNXInputStream& f)
{
    // The key is read on both sides, with no test for the host, since this class changes nothing
    // but its own key.
    return LeerClaveAccion(*this, f);
}

bool CVTDAVerRival::EscribirDatos(CNXOutputStream& f)
{
    // Written on the host as well, so that it matches a reader which expects the key on either
    // side.
    f.WriteDWord(m_nClave);
    return !f.HasError();
}

bool CVTDAVerRival::ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s)
{
    return CVTDABase::ClaveRelacionada(c, k, s);
}
