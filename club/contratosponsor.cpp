// CContratoSponsor: offers, match payments, description and saved form.
#include "club/contratosponsor.h"

#include <cstdio>
#include <cstring>

#include "club/contratotv.h"
#include "competitions/competicion.h"
#include "core/componertexto.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "club/competicionesclub.h"
#include "core/formateadores.h"
#include "core/formato.h"
#include "core/textodinero.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_KLBSponsors.h"

// Draws random sponsor offers, works out what the current match earns under one, describes it in
// text and stores it. In GenerarOferta a single draw decides both the extra payments and how often
// the league amount is cut, so an offer with more extras tends to carry a smaller fixed sum.
// IngresoPartido takes the competition and match from the shared game context and raises the cup
// payment as it pays, so it must run once per match. Escribir and Leer depend on one common field
// order and have to change together.
void CContratoSponsor::GenerarOferta(int nivel, uint8_t /*ignorado*/, bool europa, bool promocion)
{
    // The draw, 0 to 7, decides the extras: an even value opens the European, ranking and level 3
    // promotion payments, 0 alone the level 4 promotion, and values below 4 a cup payment.
    const uint32_t r = Azar(8);
    *this = CContratoSponsor();
    m_nMarca = -1;
    const bool par = (r & 1) == 0;
    if (nivel <= 1) {
        if (par && europa)
            m_fEuropa = static_cast<float>(10000000 - 2000000 * nivel);
        if (par) {
            m_fRanking = static_cast<float>(6000000 - 2000000 * nivel);
            m_nLimitePosicion = 5 * (nivel + 1);
        }
        m_fLiga = nivel == 0 ? 200000000.0f : 145000000.0f;
    } else {
        if (par && europa)
            m_fEuropa = static_cast<float>(6000000 - 400000 * nivel);
        switch (nivel) {
        case 2:
            if (par) {
                m_fRanking = 2000000.0f;
                m_nLimitePosicion = kPosicionCualquiera;
            }
            m_fLiga = 100000000.0f;
            break;
        case 3:
            m_fLiga = 65000000.0f;
            m_fPromocion = par ? 8000000.0f : 0.0f;
            break;
        case 4:
            m_fLiga = 40000000.0f;
            m_fPromocion = r == 0 ? 8000000.0f : 0.0f;
            break;
        case 5: m_fLiga = 25000000.0f; break;
        default: m_fLiga = 20000000.0f; break;
        }
    }
    // At level 0, a draw of 0 or 1 gives 8,000,000 growing by 2,000,000 per cup match, and 2 or 3
    // a flat 9,000,000. From 4 up the cup payment keeps the 0 of the reset.
    if (r < 2) {
        m_fPrimeraCopa = static_cast<float>(8000000 - 1000000 * nivel);
        m_fPasoCopa = 2000000.0f;
    } else if (r < 4) {
        m_fPrimeraCopa = static_cast<float>(9000000 - 1000000 * nivel);
        m_fPasoCopa = 0.0f;
    }
    m_fCopa = m_fPrimeraCopa;
    const int e = static_cast<int>(Azar(5)) + 1;
    m_nDuracion = e;
    // Each pass takes 10% off: a draw of 7 keeps the full amount, a draw of 0 leaves about 48%.
    // The draw must not exceed 7, or the unsigned subtraction would wrap to a huge count.
    for (uint32_t i = 0; i < 7 - r; ++i)
        m_fLiga = m_fLiga * 0.9f;
    // Levels 0, 1 and 4 lose by length, from 100% for one season to 80% for five; the others gain,
    // up to 120%. Level 0 with draw 7 and 3 seasons: 200,000,000 * 90 / 100 = 180,000,000.
    const int p = (nivel == 0 || nivel == 1 || nivel == 4) ? 105 - 5 * e : 95 + 5 * e;
    m_fLiga = static_cast<float>(static_cast<double>(m_fLiga) * p / 100.0);
    // Cleared after the cuts, so losing the promotion payment does not raise the league amount.
    if (!promocion)
        m_fPromocion = 0.0f;
    m_nTemporadasRestantes = e;
    m_nMarca = static_cast<int32_t>(Azar(8));
}

// A league match that meets both the ranking and the promotion terms earns the ranking payment
// alone, because that test comes first and returns.
float CContratoSponsor::IngresoPartido(uint32_t equipo)
{
    CCompeticion* competicion = CContextoJuego::m_pCompeticionActual;
    if (!competicion)
        return 0.0f;
    const int P = competicion->GetPosicion(equipo);
    const CPartido* partido = CContextoJuego::m_pPartidoActual;
    if (competicion->GetDescriptor().m_bLiga) {
        if (m_fRanking != 0.0f && partido) {
            const uint32_t rival = partido->m_nLocal == equipo ? partido->m_nVisitante : partido->m_nLocal;
            const int Q = competicion->GetPosicion(rival);
            // Positions count from 0, so 0 to 4 is the top five and a negative rival position is
            // refused. With a limit of 10 the club itself must stand at 9 or lower in number.
            if (Q >= 0 && Q < 5 && P < m_nLimitePosicion)
                return m_fRanking;
        }
        if (m_fPromocion != 0.0f && partido && (partido->m_nCambiosDia & 4u))
            return m_fPromocion;
        return 0.0f;
    }
    const uint32_t id = IdCompeticion(competicion);
    if (EsCopaNacionalPagada(id)) {
        if (m_fCopa != 0.0f) {
            // Saved before the step is added: 8,000,000 with a step of 2,000,000 pays 8, then 10,
            // then 12 million.
            const float pago = m_fCopa;
            m_fCopa += m_fPasoCopa;
            return pago;
        }
        return (m_fLiga == 0.0f && P <= 4) ? 10000000.0f : 0.0f;
    }
    if (id == 5000 || id == 5003)
        return m_fEuropa;
    return 0.0f;
}

char* CContratoSponsor::Texto(char* salida, int capacidad, int pais) const
{
    if (capacidad <= 0)
        return salida;
    salida[0] = '\0';
    // Separate buffers, because one call may take two amounts and a shared buffer would show the
    // second one twice.
    char a[kTamTexto], b[kTamTexto], c[kTamTexto];
    if (m_fLiga != 0.0f)
        AnexarTexto(salida, capacidad, tx_KLBSponsors::TF_SPONSOR_LIGA_s, TextoDineroFrase(a, m_fLiga));
    if (m_fPromocion != 0.0f)
        AnexarTexto(salida, capacidad, tx_KLBSponsors::TF_SPONSOR_PROMOCION_s, TextoDineroFrase(a, m_fPromocion));
    if (m_fCopa != 0.0f) {
        char nombre[kTamTexto];
        NombreCopaNacional(nombre, pais);
        // The cup's name is joined to the article before it ("della Coppa", "dell'Eccellenza").
        const size_t tam = static_cast<size_t>(capacidad);
        // With a step, m_fCopa has moved on after the first paid match, so the text quotes the
        // starting value; without one the two are equal.
        if (m_fPasoCopa != 0.0f)
            AnexarTextoCompuesto(salida, tam, tx_KLBSponsors::TF_SPONSOR_INCCOPA_s,
                                 {TextoDineroFrase(a, m_fPrimeraCopa), TextoDineroFrase(b, m_fPasoCopa), nombre});
        else
            AnexarTextoCompuesto(salida, tam, tx_KLBSponsors::TF_SPONSOR_COPA_s, {TextoDineroFrase(a, m_fCopa), nombre});
    }
    if (m_fRanking != 0.0f) {
        if (m_nLimitePosicion == kPosicionCualquiera)
            AnexarTexto(salida, capacidad, tx_KLBSponsors::TF_SPONSOR_NORMAL_s, TextoDineroFrase(a, m_fRanking));
        else if (m_nLimitePosicion == 5)
            AnexarTexto(salida, capacidad, tx_KLBSponsors::TF_SPONSOR_ESPECIAL_s, TextoDineroFrase(a, m_fRanking));
        else
            AnexarTexto(salida, capacidad, tx_KLBSponsors::TF_SPONSOR_MARGEN_s_u, TextoDineroFrase(a, m_fRanking),
                        static_cast<unsigned>(m_nLimitePosicion));
    }
    if (m_fEuropa != 0.0f)
        AnexarTexto(salida, capacidad, tx_KLBSponsors::TF_SPONSOR_EUROPA_s, TextoDineroFrase(a, m_fEuropa));
    if (m_nDuracion == m_nTemporadasRestantes)
        AnexarTexto(salida, capacidad, tx_KLBSponsors::TF_SPONSOR_DURACION_d_s, m_nDuracion,
                    SufijoPlural(c, m_nDuracion));
    else
        AnexarTexto(salida, capacidad, tx_KLBSponsors::TF_SPONSOR_RESTODURACION_d_s, m_nTemporadasRestantes,
                    SufijoPlural(c, m_nTemporadasRestantes));
    return salida;
}

namespace {

// Converting a negative, NaN or too large float to an integer is undefined in C++, so the first
// two become 0 (the negated test catches NaN) and the last the largest u32.
uint32_t Entero(float x)
{
    if (!(x > 0.0f))
        return 0;
    return x >= 4294967295.0f ? 4294967295u : static_cast<uint32_t>(x);
}

}  // namespace

void CContratoSponsor::Escribir(CNXOutputStream& f) const
{
    for (float x : {m_fLiga, m_fCopa, m_fPasoCopa, m_fPrimeraCopa, m_fEuropa, m_fPromocion, m_fRanking})
        f.WriteOrThrow(Entero(x));
    // The narrowing keeps the low 8 bits; 255, the "any position" limit, is the largest value that
    // survives.
    for (int32_t v : {m_nLimitePosicion, m_nDuracion, m_nTemporadasRestantes, m_nMarca})
        f.WriteOrThrow(static_cast<uint8_t>(v));
}

bool CContratoSponsor::Leer(CNXInputStream& f)
{
    uint32_t importes[7] = {};
    uint8_t pequenos[4] = {};
    for (uint32_t& x : importes)
        f.Read(x);
    for (uint8_t& x : pequenos)
        f.Read(x);
    // One check covers all the reads, and the members are assigned after it, which leaves the
    // contract untouched on failure.
    if (f.HasError())
        return false;
    m_fLiga = static_cast<float>(importes[0]);
    m_fCopa = static_cast<float>(importes[1]);
    m_fPasoCopa = static_cast<float>(importes[2]);
    m_fPrimeraCopa = static_cast<float>(importes[3]);
    m_fEuropa = static_cast<float>(importes[4]);
    m_fPromocion = static_cast<float>(importes[5]);
    m_fRanking = static_cast<float>(importes[6]);
    m_nLimitePosicion = pequenos[0];
    m_nDuracion = pequenos[1];
    m_nTemporadasRestantes = pequenos[2];
    m_nMarca = pequenos[3];
    return true;
}
