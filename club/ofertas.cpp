// The weekly check of a player's offers: the player's wish, the selling club's
// view of a club-side offer, the answers of both sides with their notices,
// and the winning offer turned into the player's agreed contract.
#include "club/ofertas.h"

#include <cmath>

#include "club/cesiones.h"
#include "club/movimientos.h"
#include "club/ofertasavisos.h"
#include "core/aviso.h"
#include "core/bufferpila.h"
#include "core/cesion.h"
#include "core/contextopasos.h"
#include "core/contrato.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"

using namespace ofertas;
namespace eo = estado_oferta;

namespace {

constexpr uint16_t kSinPaisOfertas = 0xFFFF;
constexpr int kSinLimite = 0xFFFF;
constexpr int kMaxAnosContraoferta = 4;
constexpr float kMillon = 1000000.0f;

// s x s / 4900: how a player's contentment scales what his own club offers.
float FactorEstado(int s)
{
    return static_cast<float>(s * s) / 4900.0f;
}

// The whole millions of an amount, for the amount field of a notice.
uint32_t MillonesOfertas(float importe)
{
    const double m = std::floor(static_cast<double>(importe) / kMillon);
    return m <= 0.0 ? 0u : (m >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(m));
}

bool Pendiente(uint8_t e)
{
    return (e & eo::kPendiente) != 0;
}

void Aceptar(uint8_t& e)
{
    e = static_cast<uint8_t>(e | eo::kAceptada);
}

void Rechazar(uint8_t& e)
{
    e = static_cast<uint8_t>(e & ~eo::kAceptada);
}

void Parar(uint8_t& e)
{
    e = static_cast<uint8_t>(e & ~eo::kPendiente);
}

// A new agreed contract for the player (a failed allocation throws).
CContratoFirmado* NuevoFirmado()
{
    return NuevoObjeto<CContratoFirmado>();
}

// The wish (GetPretension) with the draw of its new contract's length given (see there).
float PretensionConSorteo(const CJugador& jugador, int nivel, float salarioEsperado, int sorteo);

// Whether the wish is measured against a new contract, whose length takes a draw.
bool PretensionConContratoNuevo(const CJugador& jugador)
{
    return jugador.m_nEquipo > kIdBolsas;
}

// What one weekly check knows about the player and his club. His expected wage, his wish and
// his state value are worked out when an entry first needs them: most weeks every entry he
// holds is one he has already answered, and turned down, and none does. The wish's draw is
// taken at the start all the same, where the check has always taken it.
struct CComprobacion {
    CComprobacion(CJugador& jugador, CEquipo& propietario, CQuedanEquipo& quedanEquipo)
        : j(jugador), o(propietario), quedan(quedanEquipo), media(jugador.MediaBasicas()), edad(jugador.GetEdad()),
          sorteo(PretensionConContratoNuevo(jugador) ? static_cast<int>(Azar(100)) : -1)
    {
    }

    CJugador& j;
    CEquipo& o;
    CQuedanEquipo& quedan;
    const int media;
    const int edad;
    const int sorteo;  // the draw of the wish's new contract (-1: none, a pool's player)

    float X() const  // expected wage at his own level
    {
        if (!hayX) {
            x = CalcularSalarioAnual(j.GetNivel(), media, edad);  // SalarioEsperado, from what the check read
            hayX = true;
        }
        return x;
    }
    float W() const  // his wish at the owner's level
    {
        if (!hayW) {
            w = PretensionConSorteo(j, static_cast<int>(o.m_nNivel), X(), sorteo);
            hayW = true;
        }
        return w;
    }
    int S() const  // state value
    {
        if (!hayS) {
            s = j.GetValorEstado();
            hayS = true;
        }
        return s;
    }

private:
    mutable float x = 0.0f;
    mutable float w = 0.0f;
    mutable int s = 0;
    mutable bool hayX = false;
    mutable bool hayW = false;
    mutable bool hayS = false;
};

// The validity of entry e from bidder b (step 2): the notice type that stops
// it, 0 when it stays.
uint32_t Invalidez(const CComprobacion& c, CEquipo& b)
{
    if (c.j.m_pCesion)
        return 1099;
    const bool propio = b.m_nId == c.o.m_nId;
    if (propio || c.o.m_nId >= kIdBolsas || c.quedan.Valor() > 16) {
        if (!OpcionActiva(OPCION_ENVEJECER)) {
            const int edad = c.edad + (propio ? c.j.m_Contrato.m_nAnosRestantes : 0);
            if (edad > c.j.GetEdadRetirada())
                return 1168;
        }
        if (!propio) {
            CCompeticion* comp = BuscarCompeticionPorId(b.m_nCompeticion);
            const int limite = LimiteExtranjerosPlantilla(comp);
            if (limite != kSinLimite && c.j.EsExtranjero(comp) && b.GetNumExtranjeros() >= limite)
                return 1197;
        }
        return 0;
    }
    return 1169;
}

// The holding club's side of the offer (step 3).
void ResponderClub(const CComprobacion& c, const COfertaJugador& e, CEquipo& b, COfertaClub& q)
{
    ++q.m_nComprobaciones;
    const CContrato& contrato = c.j.m_Contrato;
    if (b.m_nId == c.o.m_nId || !(e.m_nEstado & eo::kConsentimiento) ||
        ((contrato.m_nFlags & CContrato::kClausulaFijada) && q.m_fImporte >= contrato.m_fClausula) ||
        c.o.m_nId >= kIdBolsas) {
        Aceptar(q.m_nFlags);
        return;
    }
    if (c.o.EsHumano() || (q.m_nFlags & eo::kRespondida))
        return;
    if (static_cast<int>(Azar(100)) >= ProbabilidadRespuesta(e.m_nEstado2))
        return;
    q.m_nFlags = static_cast<uint8_t>(q.m_nFlags | eo::kRespondida);
    const float v = ValorarOferta(c.o, c.j, q);
    if (!Pendiente(q.m_nFlags))
        return;
    const float n = c.o.ValorarJugador(&c.j);
    uint32_t tipo;
    if (v >= 0.95f * n) {
        Aceptar(q.m_nFlags);
        tipo = 1098;
    } else {
        Rechazar(q.m_nFlags);
        if (v >= 0.85f * n)
            tipo = 1120;
        else if (n >= contrato.m_fClausula && !c.j.EsTransferible())
            tipo = 1119;
        else
            tipo = 1121;
    }
    AvisoHilo(&b, c.j.m_nId, tipo, c.j.m_nId, c.o.m_nId);
}

// The valuation of terms by the player, with his contentment when his own
// club offers them.
float ValorTerminos(const CComprobacion& c, const COfertaJugador& t, const CEquipo& b)
{
    float e = c.j.m_Contrato.Valorar(static_cast<int>(c.o.m_nNivel), c.X(), static_cast<int>(b.m_nNivel), t);
    if (b.m_nId == c.o.m_nId)
        e *= FactorEstado(c.S());
    return e;
}

// The counter-proposal to a human bidder whose terms fall short of the wish
// w: the change of terms that would satisfy the player, as a notice.
void Contrapropuesta(const CComprobacion& c, const COfertaJugador& e, const CEquipo& b, float w, CNXAviso& aviso)
{
    const bool propio = b.m_nId == c.o.m_nId;
    COfertaJugador t = e;
    auto satisfecho = [&] { return w <= ValorTerminos(c, t, b); };
    auto anos = [&](int n) {
        t.m_nAnos = static_cast<uint8_t>(n);
        if (n > 1)
            t.m_nPartidosRenovacion = 0;
    };
    auto restaurar = [&] {
        t.m_nAnos = e.m_nAnos;
        t.m_nPartidosRenovacion = e.m_nPartidosRenovacion;
    };
    const uint32_t j = c.j.m_nId;
    const uint32_t o = c.o.m_nId;
    while (t.m_nAnos < kMaxAnosContraoferta && !satisfecho())
        anos(t.m_nAnos + 1);
    if (satisfecho() && t.m_nAnos != e.m_nAnos) {
        aviso.IniciarCompleto(propio ? 1467 : 1454, j, o, t.m_nAnos, nullptr, nullptr);
        return;
    }
    restaurar();
    while (t.m_nAnos > 0 && !satisfecho())
        anos(t.m_nAnos - 1);
    if (satisfecho() && t.m_nAnos != e.m_nAnos) {
        aviso.IniciarCompleto(propio ? 1468 : 1457, j, o, t.m_nAnos, nullptr, nullptr);
        return;
    }
    restaurar();
    char dinero[kTamTexto];
    t.m_fSueldo = e.m_fSueldo * 1.1f;
    if (satisfecho()) {
        aviso.IniciarCompleto(propio ? 1466 : 1453, j, o, MillonesOfertas(t.m_fSueldo),
                              CifraAviso(dinero, ECifraAviso::Pesetas, std::llround(t.m_fSueldo)), nullptr);
        return;
    }
    t.m_fSueldo *= 1.25f;
    if (satisfecho()) {
        aviso.IniciarCompleto(propio ? 1465 : 1452, j, o, MillonesOfertas(t.m_fSueldo),
                              CifraAviso(dinero, ECifraAviso::Pesetas, std::llround(t.m_fSueldo)), nullptr);
        return;
    }
    t.m_nClausulas = static_cast<uint8_t>(t.m_nClausulas | CContrato::kLibreDescenso);
    if (satisfecho()) {
        aviso.IniciarCompleto(propio ? 1469 : 1460, j, o, 0, nullptr, nullptr);
        return;
    }
    if (propio)
        aviso.IniciarValores(1022, j, o);
    else if (c.S() >= 86 && o < kIdLibres)
        aviso.IniciarValores(6017, j, o);
    else if (b.m_nNivel < c.o.m_nNivel + 4)
        aviso.IniciarValores(6015, j, o);
    else if (b.m_nPais == c.o.m_nPais)
        aviso.IniciarValores(6014, j, o);
    else {
        // The league kept by its id: the notice names it in the language in force.
        char liga[kTamTexto];
        CompeticionAviso(liga, b.m_nCompeticion, NombreDeCompeticion(BuscarCompeticionPorId(b.m_nCompeticion)));
        aviso.IniciarCompleto(6001, j, o, 0, liga, nullptr);
    }
}

// The player's side of the offer (step 4); answers E, the valuation of the
// terms, and builds the notice for the bidder.
float ResponderJugador(const CComprobacion& c, COfertaJugador& e, CEquipo& b, CNXAviso& aviso)
{
    const bool propio = b.m_nId == c.o.m_nId;
    // An answer given stands: the terms' valuation counts only where he accepted them.
    if (e.m_nEstado & eo::kRespondida)
        return (e.m_nEstado & eo::kAceptada) ? ValorTerminos(c, e, b) : 0.0f;
    const float valor = ValorTerminos(c, e, b);
    if (static_cast<int>(Azar(100)) >= ProbabilidadRespuesta(e.m_nEstado2))
        return valor;
    e.m_nEstado = static_cast<uint8_t>(e.m_nEstado | eo::kRespondida);
    float w = c.o.m_nId == kIdLibres ? GetPretension(c.j, static_cast<int>(b.m_nNivel), c.X()) : c.W();
    const uint32_t j = c.j.m_nId;
    const uint32_t o = c.o.m_nId;
    if (w <= valor) {
        bool acepta = true;
        if (e.m_nClausulas & CContrato::kClausulaFijada) {
            const int nivel = static_cast<int>(b.m_nNivel);
            float k = CalcularClausulaMaxima(nivel, c.media, c.edad);
            const float x2 = CalcularSalarioAnual(nivel, c.media, c.edad);
            const float sueldo = e.m_fSueldo;
            if (x2 > 0.0f && x2 < sueldo) {
                const float subida = k + sueldo * k / (4.0f * x2);
                k = subida < 10.0f * k ? subida : 10.0f * k;
            }
            if (k < e.m_fClausula) {
                acepta = false;
                if (k >= 0.9f * e.m_fClausula) {
                    char dinero[kTamTexto];
                    aviso.IniciarCompleto(propio ? 1464 : 1451, j, o, MillonesOfertas(k),
                                          CifraAviso(dinero, ECifraAviso::Pesetas, std::llround(k)), nullptr);
                } else {
                    aviso.IniciarValores(propio ? 1463 : 1450, j, o);
                }
            }
        }
        if (acepta) {
            Aceptar(e.m_nEstado);
            if (!propio)
                aviso.IniciarValores(1102, j, o);
        } else {
            Rechazar(e.m_nEstado);
        }
    } else {
        Rechazar(e.m_nEstado);
        if (b.EsHumano())
            Contrapropuesta(c, e, b, w, aviso);
    }
    if (!propio)
        AvisoOficina(&c.o, (e.m_nEstado & eo::kAceptada) ? 1170 : 1020, j, b.m_nId);
    return valor;
}

// The candidate's club-side exchange players: one who is already committed
// elsewhere blocks the deal (step 9). True when the deal may go ahead.
bool CambiosLibres(CJugador& j, CEquipo& b, COfertaClub* q)
{
    if (!q)
        return true;
    for (uint32_t id : {q->m_nJugador1, q->m_nJugador2}) {
        if (id == 0)
            continue;
        const CJugador* x = JugadorPorId(id);
        if (!x || !x->m_pCesion)
            continue;
        AvisoHilo(&b, j.m_nId, 1178, id, x->m_nEquipo, 0, j.GetNombre());
        q->m_nFlags = static_cast<uint8_t>(q->m_nFlags & ~(eo::kPendiente | eo::kAceptada));
        return false;
    }
    return true;
}

// The exchange players move to the holding club on their present terms
// (step 11).
void EntregarCambios(const CJugador& j, CEquipo& o, CEquipo& b, const COfertaClub& q)
{
    const char* nombres[2] = {nullptr, nullptr};
    int n = 0;
    for (uint32_t id : {q.m_nJugador1, q.m_nJugador2}) {
        CJugador* x = id ? JugadorPorId(id) : nullptr;
        // Only a player the bidder still holds can be handed over.
        if (!x || x->m_Contrato.m_nEquipo != b.m_nId)
            continue;
        CContratoFirmado* firmado = NuevoFirmado();
        firmado->IniciarDesdeContrato(&x->m_Contrato, nullptr);
        firmado->m_nEquipo = static_cast<uint16_t>(o.m_nId);
        firmado->m_nAnosRestantes = firmado->m_nAnos;
        x->SetCesion(firmado);
        // One of the bidder's players out on loan: his loan ends, and the team he played for hears
        // where he goes, as with any sale of a player on loan.
        TerminarCesionPorTraspaso(b, id, o);
        // He leaves the squad (or second list) he is in, wherever that is, and
        // is no longer one of the bidder's players out on loan, so that he is
        // never in two squads and nobody calls him back later.
        CEquipo* actual = EquipoPorId(x->m_nEquipo);
        if (!(actual && (QuitarJugador(*actual, id) || QuitarSegundaLista(*actual, id))))
            if (!QuitarJugador(b, id))
                QuitarSegundaLista(b, id);
        for (int i = b.m_aCedidos.GetNum() - 1; i >= 0; --i)
            if (b.m_aCedidos[i] == id)
                b.m_aCedidos.RemoveAt(i);
        Fichar(o, x);
        nombres[n++] = x->GetNombre();
    }
    if (n == 1)
        AvisoOficina(&b, 1133, j.m_nId, o.m_nId, 0, nombres[0]);
    else if (n == 2) {
        CNXAviso aviso;
        aviso.IniciarCompleto(1134, j.m_nId, o.m_nId, 0, nombres[0], nombres[1]);
        b.EnviarAviso(aviso);
    }
}

}  // namespace

int ProbabilidadRespuesta(int comprobaciones)
{
    return 30 * comprobaciones + 30;
}

float SalarioEsperado(const CJugador& jugador, int nivel)
{
    return CalcularSalarioAnual(nivel, jugador.MediaBasicas(), jugador.GetEdad());
}

float SalarioEsperado(const CJugador& jugador)
{
    return SalarioEsperado(jugador, jugador.GetNivel());
}

namespace {

float PretensionConSorteo(const CJugador& jugador, int nivel, float salarioEsperado, int sorteo)
{
    if (PretensionConContratoNuevo(jugador)) {
        CContrato nuevo;
        nuevo.CrearConSorteo(sorteo, jugador.m_nEquipo, nivel, kSinPaisOfertas, jugador.MediaBasicas(),
                             jugador.GetEdad(), jugador.m_nPosicion + 1);
        COfertaJugador terminos;
        terminos.CopiarContrato(nuevo);
        return nuevo.Valorar(nivel, salarioEsperado, nivel, terminos) * 0.5102041f;
    }
    COfertaJugador terminos;
    terminos.CopiarContrato(jugador.m_Contrato);
    return jugador.m_Contrato.Valorar(nivel, salarioEsperado, nivel, terminos) *
           FactorEstado(jugador.GetValorEstado());
}

}  // namespace

float GetPretension(const CJugador& jugador, int nivel, float salarioEsperado)
{
    return PretensionConSorteo(jugador, nivel, salarioEsperado,
                               PretensionConContratoNuevo(jugador) ? static_cast<int>(Azar(100)) : -1);
}

float ValorarOferta(CEquipo& vendedor, CJugador& jugador, COfertaClub& oferta)
{
    float valor = oferta.m_fImporte;
    for (uint32_t id : {oferta.m_nJugador1, oferta.m_nJugador2}) {
        CJugador* x = id ? JugadorPorId(id) : nullptr;
        CEquipo* h = x ? EquipoPorId(x->m_Contrato.m_nEquipo) : nullptr;
        if (!h)
            continue;
        uint32_t tipo = 0;
        const int nivelH = static_cast<int>(h->m_nNivel);
        if (h->m_nId != oferta.m_nEquipo) {
            tipo = 1179;
        } else if (x->m_pCesion) {
            tipo = 1132;
        } else {
            const float esperado = SalarioEsperado(*x);
            const float u = GetPretension(*x, nivelH, esperado);
            COfertaJugador propios;
            propios.CopiarContrato(x->m_Contrato);
            const float v = x->m_Contrato.Valorar(nivelH, esperado, static_cast<int>(vendedor.m_nNivel), propios);
            if (u >= v)
                tipo = 1178;
        }
        if (tipo != 0) {
            AvisoHilo(h, jugador.m_nId, tipo, id, vendedor.m_nId, 0, jugador.GetNombre());
            Parar(oferta.m_nFlags);
            continue;
        }
        valor += vendedor.InteresJugador(x, h->ValorarJugador(x), nivelH) *
                 CalcularClausulaRescision(nivelH, x->MediaBasicas(), x->GetEdad());
    }
    return valor;
}

int CQuedanEquipo::Valor()
{
    if (m_nQuedan < 0 && m_pEquipo)
        m_nQuedan = static_cast<int>(GetNumQueSeQuedan(*m_pEquipo));
    return m_nQuedan;
}

bool ComprobarOfertas(CJugador& jugador, CEquipo& propietario, int quedan)
{
    CQuedanEquipo cuenta(quedan);
    return ComprobarOfertas(jugador, propietario, cuenta);
}

bool ComprobarOfertas(CJugador& jugador, CEquipo& propietario, CQuedanEquipo& quedan)
{
    const CComprobacion c(jugador, propietario, quedan);

    // The entries are walked by bidder, since a stopped renewal of the owner
    // removes entries from the list during the walk.
    const int numPostores = jugador.m_aOfertasJugador.GetNum();
    CBufferPila<uint32_t, 16> postores(numPostores);
    for (int i = 0; i < numPostores; ++i)
        postores[i] = jugador.m_aOfertasJugador[i].m_nEquipo;
    uint32_t elegido = 0;
    float valorElegido = -1.0f;
    for (int i = 0; i < numPostores; ++i) {
        const uint32_t idB = postores[i];
        COfertaJugador* e = jugador.BuscarOfertaJugador(idB);
        CEquipo* b = EquipoPorId(idB);
        if (!e || !b || !Pendiente(e->m_nEstado))
            continue;
        ++e->m_nEstado2;
        COfertaClub* q = jugador.BuscarOfertaClub(idB);
        const uint32_t invalidez = Invalidez(c, *b);
        if (invalidez != 0) {
            Parar(e->m_nEstado);
            if (q)
                Parar(q->m_nFlags);
            if (idB == propietario.m_nId) {
                jugador.QuitarOfertasJugador(idB);
                AvisoOficina(b, invalidez, jugador.m_nId, propietario.m_nId);
            } else {
                AvisoHilo(b, jugador.m_nId, invalidez, jugador.m_nId, propietario.m_nId);
            }
            continue;
        }
        if (q && Pendiente(q->m_nFlags))
            ResponderClub(c, *e, *b, *q);
        CNXAviso aviso;
        const float valor = ResponderJugador(c, *e, *b, aviso);
        if (aviso.m_nTipo != 0)
            b->AnadirAvisoNegociacion(jugador.m_nId, aviso, true);
        if ((e->m_nEstado & eo::kAceptada) && (!q || (q->m_nFlags & eo::kAceptada)) && valor > valorElegido) {
            elegido = idB;
            valorElegido = valor;
        }
    }
    if (valorElegido < 0.0f)
        return false;
    // What follows may change the squad's contracts: the count, when the bidders' checks above
    // did not read it, is taken as it stands before them.
    quedan.Valor();

    COfertaJugador* e = jugador.BuscarOfertaJugador(elegido);
    COfertaClub* q = jugador.BuscarOfertaClub(elegido);
    CEquipo* b = EquipoPorId(elegido);
    if (!e || !b)
        return false;
    const bool renovacion = elegido == propietario.m_nId;
    if (!renovacion && (e->m_nEstado2 < 2 || (q && q->m_nComprobaciones < 2)))
        return false;
    if (!CambiosLibres(jugador, *b, q))
        return false;
    for (COfertaJugador& otra : jugador.m_aOfertasJugador)
        if (otra.m_nEquipo != elegido) {
            Parar(otra.m_nEstado);
            AvisoHilo(EquipoPorId(otra.m_nEquipo), jugador.m_nId, 1127, jugador.m_nId, elegido);
        }
    for (COfertaClub& otra : jugador.m_aOfertasClub)
        if (otra.m_nEquipo != elegido)
            Parar(otra.m_nFlags);
    if (q && !renovacion)
        EntregarCambios(jugador, propietario, *b, *q);

    CContratoFirmado* firmado = NuevoFirmado();
    firmado->IniciarDesdeOferta(e, q);
    firmado->m_nAnosRestantes = firmado->m_nAnos;
    const bool sinConsentimiento = !(e->m_nEstado & eo::kConsentimiento);
    jugador.SetCesion(firmado);
    jugador.SetTransferible(false);
    jugador.SetCedible(false);

    CNXAviso aviso;
    bool sale = false;
    if (renovacion) {
        aviso.IniciarValores(1033, jugador.m_nId, 0);
    } else {
        sale = true;
        BorrarAvisosJugador(&propietario, jugador.m_nId);
        const CContrato& actual = jugador.m_Contrato;
        const uint32_t oId = propietario.m_nId;
        if (actual.m_nAnosRestantes > 1 || actual.m_fClausula > 0.0f || oId > kIdBolsas) {
            if (elegido == kIdLibres)
                AvisoOficina(&propietario, 1038, jugador.m_nId);
            else
                AvisoOficina(&propietario, 1031, jugador.m_nId, elegido);
            if (oId == kIdLibres)
                aviso.IniciarValores(1029, jugador.m_nId, 0);
            else if (oId == kIdSegundaBolsa)
                aviso.IniciarValores(1030, jugador.m_nId, 0);
            else
                aviso.IniciarValores(1027, jugador.m_nId, oId);
        } else {
            if (actual.m_nAnos != 0) {
                if (elegido == kIdLibres)
                    AvisoOficina(&propietario, 1038, jugador.m_nId);
                else
                    AvisoOficina(&propietario, 1032, jugador.m_nId, elegido);
            }
            aviso.IniciarValores(1028, jugador.m_nId, oId);
        }
        if (sinConsentimiento)
            b->m_aFichados.Anadir(jugador.m_nId);
    }
    b->RetirarOferta(&jugador, false);
    b->EnviarAviso(aviso);
    return sale;
}
