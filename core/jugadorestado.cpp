// CJugador: cards, disciplinary points and the states (suspensions, bookings)
// of each competition, with the deferred ones.
#include <type_traits>

#include "core/busquedaordenada.h"
#include "core/contextopasos.h"
#include "core/enlacecompeticiones.h"
#include "core/enlaceequipo.h"
#include "core/jugador.h"
#include "core/partido.h"

namespace {

constexpr int kEstadoRoja = 2;
constexpr int kEstadoAmarillaRoja = 5;
constexpr int kEstadoPuntos = 8;
constexpr int kEstadoRoja2 = 9;
constexpr int kEstadoRoja3 = 10;
constexpr uint16_t kPaisInglaterraEstado = 30;
constexpr uint8_t kSemanasAplazado = 2;
constexpr int kNoticiaSancion = 7;
constexpr uint32_t kLigasEspanolas[] = {1000, 1001, 1002, 1026};

// Index of the first entry of a competition in a list sorted by competition,
// or where one would go (as -(place) - 1).
template <class L>
int BuscarCompeticion(const L& lista, uint32_t competicion)
{
    const int i = PrimeroQueCumple(lista.GetNum(), [&](int k) { return lista[k].m_nCompeticion >= competicion; });
    return i < lista.GetNum() && lista[i].m_nCompeticion == competicion ? i : -i - 1;
}

// Inserts a value before index `sitio` (0..count) of a list of plain entries, as the list's Insert
// does, without its zeroing and starting of the new room first: the later entries move up over it
// and the value is written into its place, so that every byte of the grown list is written. A card
// or a state put after a match takes this step (some hundred thousand a season).
template <class L, class T>
void InsertarEntrada(L& lista, int sitio, const T& entrada)
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    const T copia = entrada;  // the value may live in this list
    const int n = lista.GetNum();
    lista.SetSizeSinIniciar(n + 1);
    T* datos = lista.GetDatos();
    for (int k = n; k > sitio; --k)
        datos[k] = datos[k - 1];
    datos[sitio] = copia;
}

// Inserts an entry after every entry of a lower or equal competition, so that
// entries of one competition keep the order in which they came.
template <class L, class T>
void InsertarOrdenado(L& lista, const T& entrada)
{
    int sitio = lista.GetNum();
    while (sitio > 0 && lista[sitio - 1].m_nCompeticion > entrada.m_nCompeticion)
        --sitio;
    InsertarEntrada(lista, sitio, entrada);
}

CTarjetasCompeticion* Tarjetas(CListaCorta<CTarjetasCompeticion>& lista, uint32_t competicion, bool crear)
{
    const int i = BuscarCompeticion(lista, competicion);
    if (i >= 0)
        return &lista[i];
    if (!crear)
        return nullptr;
    CTarjetasCompeticion nueva;
    nueva.m_nCompeticion = static_cast<uint16_t>(competicion);
    InsertarEntrada(lista, -i - 1, nueva);
    return &lista[-i - 1];
}

// One of a player's card counts in a competition (`cifra`: the yellow cards or the disciplinary
// points), 0 without an entry of it.
int CifraTarjetas(const CListaCorta<CTarjetasCompeticion>& lista, uint32_t competicion,
                  uint8_t CTarjetasCompeticion::*cifra)
{
    const int i = BuscarCompeticion(lista, competicion);
    return i >= 0 ? lista[i].*cifra : 0;
}

// That count set to n; the competition's entry is made for a count other than 0 only.
void PonerCifraTarjetas(CListaCorta<CTarjetasCompeticion>& lista, uint32_t competicion,
                        uint8_t CTarjetasCompeticion::*cifra, int n)
{
    if (CTarjetasCompeticion* t = Tarjetas(lista, competicion, n != 0))
        t->*cifra = static_cast<uint8_t>(n);
}

// The grade of a red card's suspension, 0 for any other state.
int GradoSancion(int codigo)
{
    switch (codigo) {
    case kEstadoRoja:
    case kEstadoAmarillaRoja:
        return 1;
    case kEstadoRoja2:
        return 2;
    case kEstadoRoja3:
        return 3;
    default:
        return 0;
    }
}

}  // namespace

int CJugador::GetAmonestaciones(uint32_t competicion) const
{
    return CifraTarjetas(m_aTarjetas, competicion, &CTarjetasCompeticion::m_nAmarillas);
}

void CJugador::SetAmonestaciones(int n, uint32_t competicion)
{
    PonerCifraTarjetas(m_aTarjetas, competicion, &CTarjetasCompeticion::m_nAmarillas, n);
}

int CJugador::GetPuntosDisciplina(uint32_t competicion) const
{
    return CifraTarjetas(m_aTarjetas, competicion, &CTarjetasCompeticion::m_nPuntos);
}

void CJugador::SetPuntosDisciplina(int n, uint32_t competicion)
{
    PonerCifraTarjetas(m_aTarjetas, competicion, &CTarjetasCompeticion::m_nPuntos, n);
}

const CEstadoCompeticion* CJugador::BuscarEstado(uint32_t competicion) const
{
    const int i = BuscarCompeticion(m_aEstados, competicion);
    return i >= 0 ? &m_aEstados[i] : nullptr;
}

void CJugador::PonerEstadoCompeticion(int codigo, int valor, uint32_t competicion)
{
    CCompeticion* c = BuscarCompeticionPorId(competicion);
    if (!c)
        return;
    // The competition's kind and country (asked through hooks) only where the code needs them:
    // most states put are bookings, which need neither.
    const int grado = GradoSancion(codigo);
    if (grado != 0 && EsLigaCompeticion(c)) {
        bool yaSancionado = false;
        for (const CEstadoCompeticion& e : m_aEstados)
            for (uint32_t liga : kLigasEspanolas)
                if (e.m_nCompeticion == liga && e.m_nEstado == codigo)
                    yaSancionado = true;
        if (!yaSancionado) {
            const CPartido* partido = PartidoActual();
            AnadirNoticia(competicion, kNoticiaSancion, partido ? partido->m_nLocal : 0,
                          partido ? partido->m_nVisitante : 0, m_nId, 0, 0, grado);
        }
    }
    CEstadoPendiente pendiente;
    pendiente.m_nCompeticion = static_cast<uint16_t>(competicion);
    pendiente.m_nSemanas = kSemanasAplazado;
    if (codigo == kEstadoPuntos) {
        pendiente.m_nEstado = static_cast<uint8_t>(codigo);
        pendiente.m_nValor = static_cast<uint8_t>(valor);
        InsertarOrdenado(m_aEstadosPendientes, pendiente);
        return;
    }
    if ((grado != 0 || codigo == 3 || codigo == 7) && PaisDeCompeticion(c) == kPaisInglaterraEstado) {
        pendiente.m_nEstado = static_cast<uint8_t>(codigo);
        pendiente.m_nValor = static_cast<uint8_t>(codigo == kEstadoRoja2 ? 2 : (codigo == kEstadoRoja3 ? 3 : 1));
        InsertarOrdenado(m_aEstadosPendientes, pendiente);
    }
    CEstadoCompeticion estado;
    estado.m_nCompeticion = static_cast<uint16_t>(competicion);
    estado.m_nEstado = static_cast<uint8_t>(codigo);
    estado.m_nValor = static_cast<uint8_t>(valor);
    InsertarOrdenado(m_aEstados, estado);
    if (competicion == IdCompeticionActual()) {
        m_nEstado = static_cast<uint8_t>(codigo);
        m_nValorEstado = static_cast<uint8_t>(valor);
    }
}

void CJugador::ActualizarEstadoCompeticion()
{
    ActualizarEstadoCompeticion(IdCompeticionActual());
}
