// Who takes each restart, and how the sides arrange themselves for a set piece: the defending
// side's wall and marking at free kicks and corners, the two lines at a penalty and the centre
// circle during a shoot-out.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

constexpr float kPiEjecutores = 3.14159265358979f;

// How much each position code (0..18) wants to take a kick-off.
constexpr int kPreferenciaSaqueCentro[kNumPuestosJugador + 1] = {0, 0,  0, 0,  0,  0,  0,  1,  2, 20,
                                                                 3, 4, 18, 14, 16, 5, 12, 10, 6};
// The position codes of the eleven places on each line at a penalty: the kicking side's, then
// the defending side's.
constexpr int kLineaPenalti[2][11] = {{12, 7, 8, 16, 13, 9, 17, 10, 18, 11, 14},
                                      {3, 11, 18, 5, 15, 4, 6, 8, 7, 2, 0}};

constexpr float kBusquedaInicial = 200.0f;   // the nearest-spot searches start this far
constexpr float kPorteroCerca = 5.0f;        // a goalkeeper takes a free kick only this near
constexpr float kAzarPrimero = 700;          // per mille: the first choice of a free kick
constexpr float kLineaArea = 16.6f;          // the penalty line from the goal line
constexpr float kFueraArea = 17.0f;          // where a player inside it is put
constexpr float kDistanciaTirador = 10.0f;   // nobody nearer the penalty taker
constexpr float kRadioCirculo = 10.0f;       // the centre circle of a shoot-out
constexpr float kDistanciaMuro = 9.2f;       // the wall's centre from the spot
constexpr float kHuecoMuro = 0.65f;          // between two players in the wall
constexpr float kDistanciaFalta = 10.0f;     // a defender's target from a free kick's spot
constexpr float kSeparacion = 1.0f;          // between two defenders' targets
constexpr float kDistanciaRival = 9.15f;     // the defending side from the ball, the wall aside
constexpr int kEspaldaMuro = 800;            // per mille: from here a wall player turns his back
constexpr int kTipoMuro = 44;                // the wall's animation kind

// The roles of the side block's lists of takers.
enum : int { kRolPenalti = 0, kRolFaltaIzq = 1, kRolFaltaDer = 2, kRolCornerIzq = 3, kRolCornerDer = 4 };

float SignoEjecutores(float v)
{
    return v < 0.0f ? -1.0f : 1.0f;
}

float FraccionEjecutores()
{
    return static_cast<float>(Random() % 32001) / 32000.0f;
}

bool Disponible(const CJugadorSim& j)
{
    return !j.m_bFueraPartido;
}

// `p` moved along the line from `c` to at least `r` from it (along `defecto` when they coincide);
// the height is kept.
C3DPoint ApartarDe(C3DPoint p, const C3DPoint& c, float r, const C3DPoint& defecto)
{
    C3DPoint d(p.x - c.x, p.y - c.y, 0.0f);
    const float m = d.ModuloXY();
    if (m >= r)
        return p;
    if (m < 1e-4f)
        d = defecto.ModuloXY() < 1e-4f ? C3DPoint(1.0f, 0.0f, 0.0f) : C3DPoint(defecto.x, defecto.y, 0.0f);
    d.Normaliza();
    p.x = c.x + d.x * r;
    p.y = c.y + d.y * r;
    return p;
}

bool MarcaZonal(int codigo)
{
    return codigo == 12 || codigo == 13 || codigo == 14 || codigo == 16 || codigo == 17;
}

bool CierraCorto(int codigo)
{
    return codigo == 11 || codigo == 18 || codigo == 8 || codigo == 7;
}

// Within `r` of `c` on each of the three axes.
bool DentroCaja(const C3DPoint& p, const C3DPoint& c, float r)
{
    return std::fabs(p.x - c.x) <= r && std::fabs(p.y - c.y) <= r && std::fabs(p.z - c.z) <= r;
}

}  // namespace

int CEquipoSim::SegundoLista(int rolIzquierda) const
{
    const C3DPoint spot = m_pSim ? m_pSim->m_Balon.m_vPuntoSaque : C3DPoint();
    return SignoEjecutores(spot.x) != SignoEjecutores(spot.y) ? rolIzquierda + 1 : rolIzquierda;
}

CJugadorSim* CEquipoSim::DeLista(int rol, int k) const
{
    if (!m_pBloque || rol < 0 || rol >= CEquipoControl::kNumRoles || k < 0 || k >= 5)
        return nullptr;
    const int v = m_pBloque->m_aTiradores[rol][k];
    if (v < 0)
        return nullptr;
    // The lists count the present players: the v-th present entry.
    for (int i = 0, presentes = 0; i < m_nNumJugadores && i < CEquipoControl::kNumJugadores; ++i) {
        if (!m_pBloque->m_aJugadores[i].Presente())
            continue;
        if (presentes++ == v) {
            CJugadorSim& j = const_cast<CJugadorSim&>(m_aJugadores[i]);
            return Disponible(j) ? &j : nullptr;
        }
    }
    return nullptr;
}

CJugadorSim* CEquipoSim::PrimeroDeLista(int rol) const
{
    for (int k = 0; k < 5; ++k)
        if (CJugadorSim* j = DeLista(rol, k))
            return j;
    return nullptr;
}

bool CEquipoSim::EsLanzadorPenalti(const CJugadorSim* j) const
{
    for (int k = 0; j && k < 5; ++k)
        if (DeLista(kRolPenalti, k) == j)
            return true;
    return false;
}

CJugadorSim* CEquipoSim::EjecutorSaqueBanda()
{
    const C3DPoint spot = m_pSim ? m_pSim->m_Balon.m_vPuntoSaque : C3DPoint();
    CJugadorSim* mejor = nullptr;
    float d = kBusquedaInicial;
    for (int i = 0; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (j.m_nGrupo != 1 || !Disponible(j))
            continue;
        j.CalcularPosicionesBase();
        const float dj = j.m_vPosicionBase.DistanciaXY(spot);
        if (dj < d) {
            d = dj;
            mejor = &j;
        }
    }
    return mejor;
}

CJugadorSim* CEquipoSim::EjecutorCorner()
{
    if (CJugadorSim* j = PrimeroDeLista(SegundoLista(kRolCornerIzq)))
        return j;
    // The two best in the air stay for the box: the last other outfield player takes it.
    CJugadorSim* a = nullptr;
    CJugadorSim* b = nullptr;
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (Disponible(j) && (!a || j.m_nCualidad12 > a->m_nCualidad12))
            a = &j;
    }
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (Disponible(j) && &j != a && (!b || j.m_nCualidad12 > b->m_nCualidad12))
            b = &j;
    }
    for (int i = m_nNumJugadores - 1; i >= 1; --i) {
        CJugadorSim& j = m_aJugadores[i];
        if (Disponible(j) && &j != a && &j != b)
            return &j;
    }
    return nullptr;
}

CJugadorSim* CEquipoSim::EjecutorFalta()
{
    CSimulador* s = m_pSim;
    const int barrera = s ? s->m_nTamanoBarrera : 0;
    const C3DPoint spot = s ? s->m_Balon.m_vPuntoSaque : C3DPoint();
    CJugadorSim* primero = nullptr;
    CJugadorSim* segundo = nullptr;
    if (m_bHumano && ModoPresentacion() == 0 && barrera >= 2) {
        primero = segundo = SacarDeCola(false);
    } else if (barrera >= 2) {
        if (CJugadorSim* j = PrimeroDeLista(SegundoLista(kRolFaltaIzq)))
            return j;
        for (int i = 1; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            if (Disponible(j) && (!primero || j.m_nCualidad13 > primero->m_nCualidad13))
                primero = &j;
        }
        for (int i = 1; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            if (Disponible(j) && &j != primero && (!segundo || j.m_nCualidad13 > segundo->m_nCualidad13))
                segundo = &j;
        }
    } else {
        // A short free kick: whoever's second place in the shape is nearest the spot.
        float d1 = kBusquedaInicial, d2 = kBusquedaInicial;
        for (int i = 0; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            if (!Disponible(j))
                continue;
            j.CalcularPosicionesBase();
            const float d = j.m_vPosicionBase2.DistanciaXY(spot);
            if (j.EsPortero() && d > kPorteroCerca)
                continue;
            if (d < d1) {
                segundo = primero;
                d2 = d1;
                primero = &j;
                d1 = d;
            } else if (d < d2) {
                segundo = &j;
                d2 = d;
            }
        }
    }
    if (!primero && m_nNumJugadores > 1)
        primero = &m_aJugadores[1];
    if (!segundo && m_nNumJugadores > 2)
        segundo = &m_aJugadores[2];
    return Random() % 1000 < kAzarPrimero ? primero : segundo;
}

int CEquipoSim::ModoPresentacion() const
{
    return m_pSim && m_pSim->Control() ? m_pSim->Control()->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
}

CJugadorSim* CEquipoSim::SacarDeCola(bool penaltis)
{
    CSimulador* s = m_pSim;
    const bool tanda = s && s->m_nPeriodo == 4;
    if (m_ColaEjecutores.empty()) {
        if (penaltis) {
            for (int k = 0; k < 5; ++k) {
                CJugadorSim* j = DeLista(kRolPenalti, k);
                if (j && std::find(m_ColaEjecutores.begin(), m_ColaEjecutores.end(), j) == m_ColaEjecutores.end())
                    m_ColaEjecutores.push_back(j);
            }
            const std::size_t listados = m_ColaEjecutores.size();
            for (int i = 0; i < m_nNumJugadores; ++i)
                if (!EsLanzadorPenalti(&m_aJugadores[i]))
                    m_ColaEjecutores.push_back(&m_aJugadores[i]);
            // A penalty in the match with no listed taker goes to the best outfield shooter: the
            // goalkeeper, first of the rest, took every one and was left at the far end as play
            // went on (in a shoot-out everyone kicks in turn, the rest from the goalkeeper on).
            if (!tanda)
                std::stable_sort(m_ColaEjecutores.begin() + static_cast<std::ptrdiff_t>(listados), m_ColaEjecutores.end(),
                                 [](const CJugadorSim* a, const CJugadorSim* b) {
                                     if (a->EsPortero() != b->EsPortero())
                                         return b->EsPortero();
                                     return a->m_nCualidad13 + a->m_nCualidad4 > b->m_nCualidad13 + b->m_nCualidad4;
                                 });
        } else {
            for (int i = 0; i < m_nNumJugadores; ++i)
                m_ColaEjecutores.push_back(&m_aJugadores[i]);
            const bool suma = s && s->m_nEstado == CSimulador::kPenalti;
            auto valor = [suma](const CJugadorSim* j) { return j->m_nCualidad13 + (suma ? j->m_nCualidad4 : 0); };
            // The goalkeeper behind everyone, the others by their shooting (equal ones keep their order).
            std::stable_sort(m_ColaEjecutores.begin(), m_ColaEjecutores.end(),
                             [&](const CJugadorSim* a, const CJugadorSim* b) {
                                 if (a->EsPortero() != b->EsPortero())
                                     return b->EsPortero();
                                 return valor(a) > valor(b);
                             });
        }
        m_bEjecutaHumano = m_bHumano && ModoPresentacion() == 0 && m_nControladores > 0 ? 1 : 0;
        if ((m_bEjecutaHumano || !tanda) && m_ColaEjecutores.size() > 1)
            m_ColaEjecutores.erase(m_ColaEjecutores.begin() + 1, m_ColaEjecutores.end());
        bool todos = true;
        for (int i = 0; i < m_nNumJugadores; ++i)
            todos = todos && m_aJugadores[i].m_bHaLanzado;
        if (todos || !tanda)
            for (int i = 0; i < m_nNumJugadores; ++i)
                m_aJugadores[i].m_bHaLanzado = 0;
    }
    // The head of the queue; one sent off since it was made is passed over.
    while (!m_ColaEjecutores.empty()) {
        CJugadorSim* j = m_ColaEjecutores.front();
        m_ColaEjecutores.erase(m_ColaEjecutores.begin());
        if (j && Disponible(*j)) {
            if (tanda)
                j->m_bHaLanzado = 1;
            return j;
        }
    }
    return nullptr;
}

CJugadorSim* CEquipoSim::ElegirEjecutor()
{
    if (m_nNumJugadores <= 0)
        return nullptr;
    CSimulador* s = m_pSim;
    const uint32_t estado = s ? s->m_nEstado : 0;
    CJugadorSim* j = nullptr;
    switch (estado) {
    case CSimulador::kJuego: RepartirFunciones(-1); break;
    case CSimulador::kSecFalta:
    case CSimulador::kSecFueraJuego:
    case CSimulador::kTiroLibre: j = EjecutorFalta(); break;
    case CSimulador::kSecInicio:
    case CSimulador::kSaqueCentro: {
        int mejor = -1;
        for (int i = 1; i < m_nNumJugadores; ++i) {
            CJugadorSim& c = m_aJugadores[i];
            const int codigo = c.m_nDemarcacion;
            const int p = codigo >= 0 && codigo <= kNumPuestosJugador ? kPreferenciaSaqueCentro[codigo] : 0;
            if (Disponible(c) && p >= mejor) {
                mejor = p;
                j = &c;
            }
        }
        break;
    }
    case CSimulador::kSecBanda:
    case CSimulador::kSaqueBanda: j = EjecutorSaqueBanda(); break;
    case CSimulador::kFinPeriodo:
    case CSimulador::kSecPuerta:
    case CSimulador::kSecGol:
    case 10:
    case CSimulador::kSaquePuerta: j = &m_aJugadores[0]; break;
    case CSimulador::kSecCorner:
    case CSimulador::kSaqueCorner: j = EjecutorCorner(); break;
    case CSimulador::kSecPenalti:
    case CSimulador::kPenalti: j = SacarDeCola(true); break;
    default: break;
    }
    if (j && Disponible(*j))
        return j;
    // Element 1 stands in; one sent off gives way to the first outfield player still on.
    if (m_nNumJugadores > 1 && Disponible(m_aJugadores[1]))
        return &m_aJugadores[1];
    for (int i = 1; i < m_nNumJugadores; ++i)
        if (Disponible(m_aJugadores[i]))
            return &m_aJugadores[i];
    return &m_aJugadores[0];
}

// ---- the arrangements ----

void CEquipoSim::PrepararReanudacion()
{
    if (!m_pSim)
        return;
    RecalcularTactica();
    switch (m_pSim->m_nEstado) {
    case CSimulador::kSaqueCorner: ColocarCorner(); break;
    case CSimulador::kTiroLibre: ColocarFalta(); break;
    case CSimulador::kPenalti: ColocarPenalti(); break;
    default: break;
    }
}

void CEquipoSim::ColocarPenalti()
{
    CSimulador* s = m_pSim;
    CJugadorSim* tirador = s->m_pEjecutor;
    const int lanza = s->m_nLadoSaque & 1;
    if (s->m_nPeriodo == 4) {
        // The shoot-out: everyone but the kicker and the keeper facing him waits in the centre circle.
        for (int i = 0; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            if (&j == tirador || (j.EsPortero() && m_nLado != lanza) || !Disponible(j))
                continue;
            const float a = static_cast<float>(AleatorioEntre(0, 359)) * kPiEjecutores / 180.0f;
            const float r = FraccionEjecutores() * kRadioCirculo;
            const C3DPoint p(std::cos(a) * r, std::sin(a) * r, 0.0f);
            j.PonerPosicion(p);
            j.m_vPosicionBase = j.m_vPosicionBase2 = p;
        }
        return;
    }
    const float L2 = s->m_fMitadLargo, W2 = s->m_fMitadAncho;
    const C3DPoint centro = tirador ? tirador->Posicion() : s->m_Balon.m_vPuntoSaque;
    // The goal line being attacked: the kicking side's rival goal.
    const CEquipoSim& pateador = s->m_aEquipos[lanza];
    const float haciaMasX = pateador.m_nNumJugadores > 0 && pateador.m_aJugadores[0].AtacaHaciaMasX() ? 1.0f : -1.0f;
    const int fila = m_nLado == lanza ? 0 : 1;
    bool ocupado[11] = {};
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (&j == tirador || !Disponible(j))
            continue;
        C3DPoint p = j.Posicion();
        for (int k = 0; k < 11; ++k) {
            if (ocupado[k] || kLineaPenalti[fila][k] != j.m_nDemarcacion)
                continue;
            ocupado[k] = true;
            const float m = static_cast<float>(fila + 1 + 2 * k);
            p = C3DPoint(haciaMasX * (L2 - kLineaArea), haciaMasX * -(W2 - m * W2 / 11.0f), 0.0f);
            break;
        }
        // Away from the kicker and out of the area, whether he has a place on the line or not.
        p = ApartarDe(p, centro, kDistanciaTirador, C3DPoint(-haciaMasX, 0.0f, 0.0f));
        if (std::fabs(haciaMasX * L2 - p.x) <= kLineaArea)
            p.x = haciaMasX * (L2 - kFueraArea);
        p.z = 0.0f;
        j.PonerPosicion(p);
        j.m_fRumbo = AnguloDesdeVector(s->m_Balon.m_vPos.x - p.x, s->m_Balon.m_vPos.y - p.y);
    }
}

void CEquipoSim::MarcarBalonParado(bool corner, bool* usado, bool* usadoRival, float apartarAzar)
{
    CSimulador* s = m_pSim;
    CEquipoSim& rival = EquipoContrario();
    const CJugadorSim& portero = m_aJugadores[0];
    const C3DPoint propia = portero.PropiaPorteria();
    const float dir = portero.AtacaHaciaMasX() ? 1.0f : -1.0f;
    const C3DPoint spot = s->m_Balon.m_vPuntoSaque;
    const float sy = SignoEjecutores(spot.y);
    auto marcar = [&](int i, int k) {
        CJugadorSim& j = m_aJugadores[i];
        CJugadorSim& a = rival.m_aJugadores[k];
        j.m_vObjetivoBalonParado = a.m_vPuntoColocacion - C3DPoint(dir, 0.0f, 0.0f);
        j.m_vObjetivoBalonParado.z = 0.0f;
        j.m_pMarcaReanudacion = &a;
        usado[i] = usadoRival[k] = true;
    };
    auto libreRival = [&](int k) { return k > 0 && k < rival.m_nNumJugadores && !usadoRival[k] && Disponible(rival.m_aJugadores[k]); };
    // 1. Centre backs take the centre forwards, the playmaker his opposite number; at a corner a
    // full back on the near post and a wide player against the short corner.
    bool palo = false, corto = false;
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (usado[i] || !Disponible(j))
            continue;
        const int c = j.m_nDemarcacion;
        const int buscado = c == 5 || c == 6 ? 9 : (c == 10 ? 10 : -1);
        if (buscado > 0) {
            for (int k = 1; k < rival.m_nNumJugadores; ++k)
                if (libreRival(k) && rival.m_aJugadores[k].m_nDemarcacion == buscado) {
                    marcar(i, k);
                    break;
                }
            continue;
        }
        if (!corner)
            continue;
        if (!palo && (c == 2 || c == 3) && SignoEjecutores(j.m_vPosicionBase.y) == sy) {
            palo = true;
            usado[i] = true;
            j.m_vObjetivoBalonParado = C3DPoint(propia.x + 0.5f * dir, 3.4f * sy, 0.0f);
        } else if (!corto && CierraCorto(c) && SignoEjecutores(j.m_vPosicionBase.y) == sy) {
            corto = true;
            usado[i] = true;
            j.m_bEnBarrera = 1;
            j.m_vObjetivoBalonParado = C3DPoint(j.EnSentidoAtaque(2.5f - s->m_fMitadLargo), 25.0f * sy, 0.0f);
        }
    }
    // 2. A man-marker takes his man when he waits near our goal.
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (usado[i] || !Disponible(j) || !j.m_pMarcaFija || j.m_pMarcaFija->m_pEquipo != &rival)
            continue;
        const int k = j.m_pMarcaFija->m_nIndice;
        if (libreRival(k) && DentroCaja(rival.m_aJugadores[k].m_vPuntoColocacion, propia, 25.0f))
            marcar(i, k);
    }
    // 3. The others but the zonal players: the nearest free attacker waiting within 35 m.
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (usado[i] || !Disponible(j) || MarcaZonal(j.m_nDemarcacion))
            continue;
        int mejor = -1;
        float d = 1000.0f;
        for (int k = 1; k < rival.m_nNumJugadores; ++k) {
            if (!libreRival(k) || !DentroCaja(rival.m_aJugadores[k].m_vPuntoColocacion, propia, 35.0f))
                continue;
            const C3DPoint dv = rival.m_aJugadores[k].Posicion() - j.Posicion();
            const float dk = std::sqrt(dv.x * dv.x + dv.y * dv.y + dv.z * dv.z);
            if (dk < d) {
                d = dk;
                mejor = k;
            }
        }
        if (mejor > 0)
            marcar(i, mejor);
    }
    // 4. Whoever is left: the nearest free attacker within 25 m of our goal; else a zonal player
    // keeps his place and any other drops somewhere in front of the goal.
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (usado[i] || !Disponible(j))
            continue;
        int mejor = -1;
        float d = 100.0f;
        for (int k = 1; k < rival.m_nNumJugadores; ++k) {
            if (!libreRival(k))
                continue;
            const CJugadorSim& a = rival.m_aJugadores[k];
            if (a.Posicion().DistanciaXY(propia) >= 25.0f)
                continue;
            const float dk = a.Posicion().DistanciaXY(j.Posicion());
            if (dk < d) {
                d = dk;
                mejor = k;
            }
        }
        if (mejor > 0) {
            marcar(i, mejor);
            continue;
        }
        usado[i] = true;
        if (MarcaZonal(j.m_nDemarcacion))
            continue;
        const float u = FraccionEjecutores(), v = FraccionEjecutores();
        j.m_vObjetivoBalonParado = propia + C3DPoint(j.EnSentidoAtaque(7.0f + u * 10.0f + apartarAzar), v * 40.0f - 20.0f, 0.0f);
    }
}

void CEquipoSim::SepararBalonParado(const bool* enMuro)
{
    CSimulador* s = m_pSim;
    const float dir = m_aJugadores[0].AtacaHaciaMasX() ? 1.0f : -1.0f;
    const C3DPoint b = s->m_Balon.m_vPos;
    const C3DPoint spot = s->m_Balon.m_vPuntoSaque;
    for (int i = 0; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (!Disponible(j))
            continue;
        if (i > 0 && !enMuro[i]) {
            // Outside the wall nobody stands nearer the ball than the laws allow.
            C3DPoint t = ApartarDe(j.m_vObjetivoBalonParado, spot, kDistanciaRival, C3DPoint(-dir, 0.0f, 0.0f));
            t.x = std::clamp(t.x, -s->m_fMitadLargo, s->m_fMitadLargo);
            t.y = std::clamp(t.y, -s->m_fMitadAncho, s->m_fMitadAncho);
            j.m_vObjetivoBalonParado = t;
            j.PonerPosicion(C3DPoint(t.x, t.y, 0.0f));
        }
        if (!enMuro[i])
            j.m_fRumbo = AnguloDesdeVector(b.x - j.m_fX, b.y - j.m_fY);
        for (int k = std::max(i + 1, 1); k < m_nNumJugadores; ++k)
            if (!enMuro[k])
                m_aJugadores[k].m_vObjetivoBalonParado =
                    ApartarDe(m_aJugadores[k].m_vObjetivoBalonParado, j.Posicion(), kSeparacion, C3DPoint(dir, 0.0f, 0.0f));
    }
}

void CEquipoSim::EmpezarBalonParado(bool* usado, bool* usadoRival)
{
    for (int i = 0; i < kMaxJugadores; ++i)
        usado[i] = usadoRival[i] = false;
    usado[0] = usadoRival[0] = true;
    for (int i = 0; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        j.m_vObjetivoBalonParado = j.PuntoFormacionParado(false);
        j.m_pMarcaReanudacion = nullptr;
        j.m_bEnBarrera = 0;
    }
}

void CEquipoSim::ColocarCorner()
{
    CSimulador* s = m_pSim;
    if ((s->m_nLadoSaque & 1) == m_nLado || m_nNumJugadores <= 0)
        return;
    bool usado[kMaxJugadores], usadoRival[kMaxJugadores];
    EmpezarBalonParado(usado, usadoRival);
    MarcarBalonParado(true, usado, usadoRival, 0.0f);
    const bool enMuro[kMaxJugadores] = {};
    SepararBalonParado(enMuro);
}

void CEquipoSim::ColocarFalta()
{
    CSimulador* s = m_pSim;
    const int barrera = s->m_nTamanoBarrera;
    const C3DPoint spot = s->m_Balon.m_vPuntoSaque;
    if (m_nNumJugadores <= 0)
        return;
    if ((s->m_nLadoSaque & 1) == m_nLado) {
        if (barrera != 0)
            return;
        // A short free kick: nobody waits offside for it.
        const CEquipoSim& rival = EquipoContrario();
        const float lineaRival = m_aJugadores[0].PorteriaRival().x;
        // The x of their second-rearmost player.
        float d1 = 1e9f, d2 = 1e9f, x1 = 0.0f, x2 = 0.0f;
        int n = 0;
        for (int k = 0; k < rival.m_nNumJugadores; ++k) {
            const CJugadorSim& r = rival.m_aJugadores[k];
            if (!Disponible(r))
                continue;
            ++n;
            const float d = std::fabs(r.m_fX - lineaRival);
            if (d < d1) {
                d2 = d1;
                x2 = x1;
                d1 = d;
                x1 = r.m_fX;
            } else if (d < d2) {
                d2 = d;
                x2 = r.m_fX;
            }
        }
        if (n < 2)
            return;
        const float segundo = x2;
        for (int i = 0; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            if (&j == s->m_pEjecutor || !Disponible(j))
                continue;
            const bool campoRival = SignoEjecutores(j.m_fX) != SignoEjecutores(j.m_fPorteriaPropiaX);
            if (campoRival && j.RivalesMasAdelantados() < 2) {
                j.m_vPuntoColocacion.x = segundo;
                j.PonerPosicion(C3DPoint(segundo, j.m_fY, 0.0f));
            }
        }
        return;
    }
    if (barrera <= 0)
        return;
    bool usado[kMaxJugadores], usadoRival[kMaxJugadores];
    EmpezarBalonParado(usado, usadoRival);
    const float L2 = s->m_fMitadLargo, W2 = s->m_fMitadAncho;
    const CJugadorSim* tirador = s->m_pEjecutor;
    const C3DPoint meta = tirador ? tirador->PorteriaRival() : m_aJugadores[0].PropiaPorteria();
    const float a = AnguloDesdeVector(meta.x - spot.x, meta.y - spot.y);
    const C3DPoint q = spot + C3DPoint(std::cos(a), std::sin(a), 0.0f) * kDistanciaMuro;
    const C3DPoint linea(std::cos(a + kPiEjecutores / 2.0f), std::sin(a + kPiEjecutores / 2.0f), 0.0f);
    // The candidates: forwards first, then the wide and attacking midfielders, the defence last.
    int candidatos[kMaxJugadores];
    int n = 0;
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (!Disponible(j))
            continue;
        C3DPoint t = ApartarDe(j.m_vObjetivoBalonParado, spot, kDistanciaFalta, C3DPoint(-std::cos(a), -std::sin(a), 0.0f));
        if (std::fabs(t.x) > L2 || std::fabs(t.y) > W2)
            t = C3DPoint(2.0f * spot.x - t.x, 2.0f * spot.y - t.y, t.z);
        j.m_vObjetivoBalonParado = t;
        j.m_fRumbo = AnguloDesdeVector(spot.x - j.m_fX, spot.y - j.m_fY);
        candidatos[n++] = i;
    }
    auto clave = [&](int i) {
        const int c = m_aJugadores[i].m_nDemarcacion;
        if (c < 7)
            return 0;
        return c == 7 || c == 8 || c == 10 || c == 11 || c == 15 || c == 18 ? 1 : 2;
    };
    std::stable_sort(candidatos, candidatos + n, [&](int x, int y) { return clave(x) > clave(y); });
    const int w = std::min(barrera, n);
    bool enMuro[kMaxJugadores] = {};
    for (int k = 0; k < w; ++k) {
        const int i = candidatos[k];
        CJugadorSim& j = m_aJugadores[i];
        const float o = kHuecoMuro * static_cast<float>(k) - 0.5f * kHuecoMuro * static_cast<float>(barrera);
        const C3DPoint p(q.x + linea.x * o, q.y + linea.y * o, spot.z);
        j.PonerPosicion(p);
        j.m_vObjetivoBalonParado = p;
        j.m_fRumbo = AnguloDesdeVector(spot.x - p.x, spot.y - p.y);
        if (k < w - 1 && Random() % 1000 >= kEspaldaMuro)
            j.m_fRumbo = NormalizarAnguloJugador(j.m_fRumbo + kPiEjecutores);
        j.m_nTipoAnimacion = kTipoMuro;
        j.m_bEnBarrera = 1;
        usado[i] = enMuro[i] = true;
    }
    MarcarBalonParado(false, usado, usadoRival, (L2 - std::fabs(spot.x)) * 0.25f);
    SepararBalonParado(enMuro);
}

int CEquipoSim::SiguienteCandidato(int desde, int paso) const
{
    const int n = m_nNumJugadores;
    if (n <= 0)
        return 0;
    for (int k = 1; k <= n; ++k) {
        const int i = ((desde + paso * k) % n + n) % n;
        if (m_aJugadores[i].m_nOrdenTanda == 0 && Disponible(m_aJugadores[i]))
            return i;
    }
    return desde;
}
