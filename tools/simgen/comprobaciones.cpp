// The generator's self-checks on the records (through the engine's loader) and the coverage sampler of the searches.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "tools/simgen/catalogo.h"
#include "tools/simgen/imagen.h"
#include "tools/simgen/simgen.h"



namespace {

constexpr float kPiComprueba = 3.14159265f;

// A record as the simulator holds it: written, read back by the engine and prepared in the loader's order.
struct SRegistroComprueba {
    CAnimacion anim;
    bool bBien = false;
};

std::vector<SRegistroComprueba>& RegistrosComprueba(uint32_t semilla)
{
    static std::map<uint32_t, std::vector<SRegistroComprueba>> s_Cache;
    std::vector<SRegistroComprueba>& v = s_Cache[semilla];
    if (!v.empty())
        return v;
    v.resize(kNumRegistrosCatalogo);
    for (int i = 0; i < kNumRegistrosCatalogo; ++i) {
        CAnimacion a;
        if (!AnimacionSimgen(i, semilla, a))
            continue;
        CEscritorL3D w(kL3DAnimacion);
        w.NombreEsqueleto(kEsqueletoSimgen);
        a.Guardar(w);
        const std::vector<uint8_t>& d = w.Datos();
        SRegistroComprueba& r = v[static_cast<std::size_t>(i)];
        r.anim.SetNumHuesos(CEsqHum::kNumHuesos);
        if (!r.anim.LoadMemoria(d.data(), d.size()))
            continue;
        r.anim.PrepararPistas();
        r.bBien = true;
    }
    return v;
}

// The ball point of a record after k frames, metres, for a figure at the origin facing -y.
C3DPoint PComprueba(const CAnimacion& a, int k)
{
    C3DPoint s;
    for (int f = 1; f <= k && f < a.GetNumFrames(); ++f) {
        const SDespFrame& d = a.GetDesp(f);
        s += C3DPoint(d.x, d.y, 0.0f);
    }
    C3DPoint h;
    a.GetHookFrame(k, h);
    s += h;
    s = s / 100.0f;
    s.z = std::max(0.0f, s.z - 0.12f);
    return s;
}

float AnguloComprueba(const C3DPoint& a, const C3DPoint& b)
{
    const float ma = a.Modulo(), mb = b.Modulo();
    if (ma < 1e-6f || mb < 1e-6f)
        return 0.0f;
    return std::acos(std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / (ma * mb), -1.0f, 1.0f));
}

float AlcanceComprueba(int n, bool)
{
    const float top = 7.0f;
    const float d = std::max(0.5f, (top - 0.5f) * static_cast<float>(n - 5) * 0.018181818f + 0.5f);
    return std::min(top, d);
}

float GradosComprueba(float g) { return g * kPiComprueba / 180.0f; }

}  // namespace

void CompruebaAnimacionesSimgen(uint32_t semilla, std::vector<std::string>& errores)
{
    std::vector<SRegistroComprueba>& regs = RegistrosComprueba(semilla);
    char b[256];
    CEsqHum esq;
    EsqueletoSimgen(esq);
    std::map<std::pair<int, int>, std::set<int>> tiempos;
    for (int i = 0; i < kNumRegistrosCatalogo; ++i) {
        const CAnimacionCatalogo& c = g_aCatalogoAnimaciones[i];
        const SRegistroComprueba& r = regs[static_cast<std::size_t>(i)];
        if (!r.bBien) {
            std::snprintf(b, sizeof b, "record %d (%s) does not load", i, c.szFichero);
            errores.push_back(b);
            continue;
        }
        const CAnimacion& a = r.anim;
        if (TipoConVentanaSimgen(c.nTipo) && !a.TieneVentana()) {
            std::snprintf(b, sizeof b, "record %d (kind %d) has no contact window", i, c.nTipo);
            errores.push_back(b);
        }
        // Records sharing another kind's file keep that file's timing; the standing catch has none.
        if (g_aCatalogoAnimaciones[RegistroDeFicheroSimgen(i)].nTipo != c.nTipo || AtrapeDePieSimgen(i))
            continue;
        if (c.nTipo == 12 || c.nTipo == 16 || c.nTipo == 19 || c.nTipo == 20)
            tiempos[{c.nTipo, c.nRitmo}].insert(a.GetPrimerContacto());
        if (c.nTipo == 15 && i < 188)
            tiempos[{c.nTipo, c.nRitmo}].insert(a.GetUltimoContacto());
        // Strikes: the window ends 3 or 4 frames after the kick frame (last - 1 is the contact point).
        // Loops close: the feet come back to where they started, within two frames' movement.
        if (c.nSiguiente == c.nIndice && a.GetNumFrames() > 2) {
            float paso = 0.0f;
            for (int f = 1; f < a.GetNumFrames(); ++f)
                for (int hueso : {CEsqHum::kPieA, CEsqHum::kPieB})
                    paso = std::max(paso, esq.PuntoRelativoPelvis(a, f, hueso).Distancia(esq.PuntoRelativoPelvis(a, f - 1, hueso)));
            for (int hueso : {CEsqHum::kPieA, CEsqHum::kPieB}) {
                const float d = esq.PuntoRelativoPelvis(a, a.GetNumFrames() - 1, hueso)
                                    .Distancia(esq.PuntoRelativoPelvis(a, 0, hueso));
                if (d > 2.0f * paso + 1.0f) {
                    std::snprintf(b, sizeof b, "looping record %d does not close (%.1f cm)", i, d);
                    errores.push_back(b);
                }
            }
        }
        // Step cycles: each foot has its lowest frame, half a cycle from the other's (the phase links use them).
        if (c.nSiguiente == c.nIndice && c.nTipo <= 4 && c.nTipo != 5 && a.GetNumFrames() >= 8) {
            const int n = a.GetNumFrames();
            const int d = std::abs(esq.FrameMasBajo(a, CEsqHum::kPieA) - esq.FrameMasBajo(a, CEsqHum::kPieB));
            if (d < n / 4 || d > 3 * n / 4) {
                std::snprintf(b, sizeof b, "step cycle %d: the feet's lowest frames are %d apart in %d", i, d, n);
                errores.push_back(b);
            }
        }
        // Turns reach their angle within 10 frames.
        if (c.bGiro && a.GetNumFrames() >= 10) {
            const float objetivo = GradosComprueba(c.fGiroGrados);
            float dif = std::fabs(std::remainder(a.GetDesp(9).giro - objetivo, 2.0f * kPiComprueba));
            if (dif > 0.05f) {
                std::snprintf(b, sizeof b, "turn %d reaches %.2f rad, not %.2f, by frame 9", i, a.GetDesp(9).giro, objetivo);
                errores.push_back(b);
            }
        }
    }
    for (const auto& [clave, s] : tiempos)
        if (!s.empty() && *s.rbegin() - *s.begin() + 1 != static_cast<int>(s.size())) {
            std::snprintf(b, sizeof b, "kind %d pace %d: contact timings are not contiguous", clave.first, clave.second);
            errores.push_back(b);
        }
    // Run speeds: record 3 about 0.043 m a frame; faster gaits cover more ground a tick. The walk and
    // the jog play a frame a tick, the running records as many as the player's speed asks: four at a
    // run (record 3), six at a sprint (record 6).
    const float v3 = regs[3].anim.GetVelocidad();
    if (v3 < 0.04f || v3 > 0.05f) {
        std::snprintf(b, sizeof b, "record 3 runs %.4f m a frame", v3);
        errores.push_back(b);
    }
    if (!(regs[1].anim.GetVelocidad() < regs[2].anim.GetVelocidad() && regs[2].anim.GetVelocidad() < 4.0f * v3 &&
          4.0f * v3 < 6.0f * regs[6].anim.GetVelocidad()))
        errores.push_back("run speeds do not grow with the pace");
    // Strike directions: every 45-degree direction is within 45 degrees of some kind-11 record of each pace.
    for (int ritmo : {0, 2, 3, 5})
        for (int d = 0; d < 8; ++d) {
            const C3DPoint dir(std::sin(GradosComprueba(45.0f * d)), -std::cos(GradosComprueba(45.0f * d)), 0.0f);
            bool cubierta = false;
            for (int i = 97; i <= 130 && !cubierta; ++i) {
                const CAnimacionCatalogo& c = g_aCatalogoAnimaciones[i];
                const CAnimacion& a = regs[static_cast<std::size_t>(i)].anim;
                if (c.nRitmo != ritmo || !a.TieneVentana())
                    continue;
                const int u = a.GetUltimoContacto();
                const C3DPoint pie = PComprueba(a, u) - PComprueba(a, u - 1);
                cubierta = AnguloComprueba(C3DPoint(pie.x, pie.y, 0.0f), dir) <= GradosComprueba(45.0f);
            }
            if (!cubierta) {
                std::snprintf(b, sizeof b, "no pace-%d strike towards %d degrees", ritmo, 45 * d);
                errores.push_back(b);
            }
        }
}

std::vector<SCoberturaSim> CoberturaSimgen(uint32_t semilla)
{
    std::vector<SRegistroComprueba>& regs = RegistrosComprueba(semilla);
    std::vector<SCoberturaSim> t;
    auto reg = [&](int i) -> const CAnimacion& { return regs[static_cast<std::size_t>(i)].anim; };
    // Passes: targets all round at 10, 20 and 40 m, for each pace, only that pace's kind-11 records.
    for (int ritmo : {0, 2, 3, 5}) {
        SCoberturaSim c;
        c.sNombre = "passes, pace " + std::to_string(ritmo);
        for (int g = 0; g < 360; g += 5)
            for (float dist : {10.0f, 20.0f, 40.0f}) {
                ++c.nMuestras;
                const C3DPoint T = C3DPoint(std::sin(GradosComprueba(g)), -std::cos(GradosComprueba(g)), 0.0f) * dist;
                for (int i = 97; i <= 130; ++i) {
                    if (g_aCatalogoAnimaciones[i].nRitmo != ritmo || !reg(i).TieneVentana())
                        continue;
                    const int u = reg(i).GetUltimoContacto();
                    const C3DPoint k = PComprueba(reg(i), u - 1);
                    if (AnguloComprueba(PComprueba(reg(i), u) - k, T - k) <= GradosComprueba(45.0f)) {
                        ++c.nCubiertas;
                        break;
                    }
                }
            }
        t.push_back(c);
    }
    // Receptions, per approach: a ball coming at the standing figure is looked at every tick from
    // 12 ticks before it passes nearest him down to 2, as a player's figure looks at it; at each the
    // kind-12 search's tests are made for the records whose first contact frame is that tick less
    // one, of every pace (the pace fall-back) and only while some record's timing reaches that far
    // (m >= n): the contact point the frame after within 0.5 m of where the ball passes nearest, the
    // foot's travel over that frame within 55 degrees of the ball's (in space), the contact point's
    // height within 0.35 m of the ball's and not above its flight. Balls from the front and from
    // either side (0, 30, 60 and 90 degrees), rolling or bouncing up to 0.5 m, at 0.3 to 0.7 m a
    // tick, passing within 0.8 m of him and not more than 0.2 m behind him; the ones from behind
    // (120 to 180 degrees, the foot going on ahead with them) apart.
    {
        int m = 0;
        for (int i = 146; i <= 163; ++i)
            m = std::max(m, reg(i).GetPrimerContacto() + 1);
        auto recibe = [&](float desdeGrados, float lado, float z, float rapidez) {
            const float al = GradosComprueba(desdeGrados);
            const C3DPoint d(-std::sin(al), std::cos(al), 0.0f);  // the ball's way (he faces -y)
            const C3DPoint e(std::cos(al), std::sin(al), 0.0f);
            const C3DPoint Q = e * lado + C3DPoint(0.0f, 0.0f, z);
            const C3DPoint v = d * rapidez;
            for (int n = 12; n >= 2; --n) {
                if (m < n)
                    continue;
                for (int i = 146; i <= 163; ++i) {
                    const CAnimacion& a = reg(i);
                    const int o = a.GetPrimerContacto();
                    if (o != n - 1)
                        continue;
                    const C3DPoint K = PComprueba(a, o + 1);
                    if (K.Distancia(Q) < 0.5f && AnguloComprueba(K - PComprueba(a, o), v) <= GradosComprueba(55.0f) &&
                        std::fabs(K.z - Q.z) < 0.35f && K.z <= z + 1e-4f)
                        return true;
                }
            }
            return false;
        };
        SCoberturaSim frente, raso, bote, atras;
        frente.sNombre = "receptions per approach (front and sides, 0-0.5 m up)";
        raso.sNombre = "receptions per approach, rolling";
        bote.sNombre = "receptions per approach, bouncing 0.1-0.5 m up";
        atras.sNombre = "receptions per approach from behind (into the stride)";
        for (float desde : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 120.0f, -120.0f, 150.0f, -150.0f, 180.0f})
            for (int li = -8; li <= 8; ++li)
                for (int zi = 0; zi <= 5; ++zi)
                    for (float rapidez : {0.3f, 0.5f, 0.7f}) {
                        const float lado = 0.1f * static_cast<float>(li), z = 0.1f * static_cast<float>(zi);
                        const float al = GradosComprueba(desde);
                        // Not more than 0.2 m behind him (he faces -y).
                        if (lado * std::sin(al) > 0.2f)
                            continue;
                        const bool si = recibe(desde, lado, z, rapidez);
                        SCoberturaSim& grupo = std::fabs(desde) > 90.0f ? atras : frente;
                        ++grupo.nMuestras;
                        grupo.nCubiertas += si ? 1 : 0;
                        if (std::fabs(desde) <= 90.0f) {
                            SCoberturaSim& altura = zi == 0 ? raso : bote;
                            ++altura.nMuestras;
                            altura.nCubiertas += si ? 1 : 0;
                        }
                    }
        t.push_back(frente);
        t.push_back(raso);
        t.push_back(bote);
        t.push_back(atras);
    }
    // Headers and volleys: balls dropping towards the figure at 0.4 to 2.4 m, up to 0.6 m aside, 2-7 ticks,
    // struck towards a goal 20 m ahead.
    {
        SCoberturaSim c;
        c.sNombre = "headers and volleys (0.4-2.4 m, 0.6 m aside, 2-7 ticks)";
        for (int n = 2; n <= 7; ++n)
            for (int zi = 1; zi <= 6; ++zi)
                for (int xi = -3; xi <= 3; ++xi) {
                    ++c.nMuestras;
                    const C3DPoint Q(0.2f * xi, 0.0f, 0.4f * zi);
                    const C3DPoint db(0.0f, 0.4f, -0.05f);
                    auto B = [&](int tk) { return Q + db * static_cast<float>(tk - n); };
                    const float R = n < 4 ? 0.35f : AlcanceComprueba(n, false);
                    const float H = 0.35f;
                    const C3DPoint T(0.0f, -20.0f, 0.0f);
                    for (int i = 164; i < 188; ++i) {
                        const CAnimacion& a = reg(i);
                        const int u = a.GetUltimoContacto();
                        if (u != n + 1)
                            continue;
                        const C3DPoint K = PComprueba(a, u - 1);
                        if (K.Distancia(Q) < R && AnguloComprueba(K - PComprueba(a, u - 2), Q - B(n - 1)) <= GradosComprueba(55.0f) &&
                            AnguloComprueba(PComprueba(a, u) - K, T - K) <= GradosComprueba(75.0f) &&
                            std::fabs(K.z - Q.z) < H && K.z <= Q.z + 0.2f) {
                            ++c.nCubiertas;
                            break;
                        }
                    }
                }
        t.push_back(c);
    }
    // Headers and volleys, per approach: a ball in the air coming at the standing figure from the
    // front, 45 or 90 degrees to either side, passing nearest him up to 0.6 m aside at 0.6 to 2.4 m
    // up, dropping (a cross, 0.1 m a tick) or flat, at 0.4 and 0.6 m a tick across the ground, to be
    // struck towards a target 20 m off straight ahead, 45 or 90 degrees to either side. It is looked
    // at every tick from 12 ticks before it passes nearest him down to 2, as a player's figure looks
    // at it, and at each the kind-15 search's tests are made: every record but the kind's last, of
    // every pace (the fall-back), whose last contact frame is the tick after, while some record's
    // timing reaches that far (m >= n); its contact point one frame before the last within the
    // reach of n of the ball then (0.35 m below 4 ticks), the foot going the ball's way within 55
    // degrees in the ground plane, the kick within 75 degrees of the way to the target, the point
    // within 0.35 m of the ball's height (a third of the reach for a flat ball above 1 m) and not
    // above its flight; the records marked special but 178 to 180 are left to strikers of 70, so
    // they are not counted.
    {
        int m = 0;
        for (int i = 164; i < 188; ++i)
            m = std::max(m, reg(i).GetPrimerContacto() + 1);
        auto remata = [&](float desdeGrados, float lado, float z, float rapidez, float caida, float haciaGrados) {
            const float al = GradosComprueba(desdeGrados);
            const C3DPoint d(-std::sin(al), std::cos(al), 0.0f);
            const C3DPoint e(std::cos(al), std::sin(al), 0.0f);
            const C3DPoint Q = e * lado + C3DPoint(0.0f, 0.0f, z);
            const C3DPoint v = d * rapidez + C3DPoint(0.0f, 0.0f, -caida);
            const float ah = GradosComprueba(haciaGrados);
            const C3DPoint T = C3DPoint(std::sin(ah), -std::cos(ah), 0.0f) * 20.0f;
            for (int n = 12; n >= 2; --n) {
                if (m < n)
                    continue;
                // The flight's top from now on: where the ball is now, for a ball dropping or flat.
                const float h = (Q - v * static_cast<float>(n)).z;
                const float R = n < 4 || h < 0.35f ? 0.35f : AlcanceComprueba(n, false);
                const float H = caida <= 0.0f && h >= 1.0f ? std::max(0.3f, R / 3.0f) : 0.35f;
                for (int i = 164; i < 188; ++i) {
                    const CAnimacion& a = reg(i);
                    const CAnimacionCatalogo& c = g_aCatalogoAnimaciones[i];
                    if (c.nTipo != 15 || !a.TieneVentana() || (c.bMarcaGolpeo4 && (i < 178 || i > 180)))
                        continue;
                    const int u = a.GetUltimoContacto();
                    if (u != n + 1 || u < 2)
                        continue;
                    const C3DPoint K = PComprueba(a, u - 1);
                    const C3DPoint pie = K - PComprueba(a, u - 2), w = PComprueba(a, u) - K;
                    if (K.Distancia(Q) < R &&
                        AnguloComprueba(C3DPoint(pie.x, pie.y, 0.0f), C3DPoint(v.x, v.y, 0.0f)) <= GradosComprueba(55.0f) &&
                        AnguloComprueba(C3DPoint(w.x, w.y, 0.0f), C3DPoint(T.x - K.x, T.y - K.y, 0.0f)) <=
                            GradosComprueba(75.0f) &&
                        std::fabs(K.z - Q.z) < H && K.z <= h) {
                        // Met: the hook within 0.6 m of the ball at a frame of the window, the
                        // record started at its frame 0 in this tick.
                        for (int f = a.GetPrimerContacto(); f <= u; ++f)
                            if (PComprueba(a, f).Distancia(Q + v * static_cast<float>(f - n)) < 0.6f)
                                return 2;
                        return 1;
                    }
                }
            }
            return 0;
        };
        SCoberturaSim toca;
        toca.sNombre = "headers and volleys per approach, the hook meeting the ball";
        SCoberturaSim todos, frente, lado45, lado90, cabeza, volea;
        todos.sNombre = "headers and volleys per approach (0.6-2.4 m, 0.6 m aside)";
        frente.sNombre = "headers and volleys per approach, from the front";
        lado45.sNombre = "headers and volleys per approach, from 45 degrees";
        lado90.sNombre = "headers and volleys per approach, from the side";
        cabeza.sNombre = "headers per approach (1.5-2.4 m)";
        volea.sNombre = "volleys per approach (0.6-1.2 m)";
        SCoberturaSim objetivo[3];
        objetivo[0].sNombre = "headers and volleys per approach, target ahead";
        objetivo[1].sNombre = "headers and volleys per approach, target 45 degrees off";
        objetivo[2].sNombre = "headers and volleys per approach, target 90 degrees off";
        for (float desde : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f})
            for (float hacia : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f})
                for (int li = -3; li <= 3; ++li)
                    for (int zi = 0; zi <= 6; ++zi)
                        for (float rapidez : {0.4f, 0.6f})
                            for (float caida : {0.1f, 0.0f}) {
                                const float z = 0.6f + 0.3f * static_cast<float>(zi);
                                const int res = remata(desde, 0.2f * static_cast<float>(li), z, rapidez, caida, hacia);
                                const bool si = res > 0;
                                ++toca.nMuestras;
                                toca.nCubiertas += res == 2 ? 1 : 0;
                                SCoberturaSim& grupo = desde == 0.0f ? frente : std::fabs(desde) < 60.0f ? lado45 : lado90;
                                SCoberturaSim& alto = z >= 1.45f ? cabeza : volea;
                                SCoberturaSim& obj = objetivo[hacia == 0.0f ? 0 : std::fabs(hacia) < 60.0f ? 1 : 2];
                                for (SCoberturaSim* s : {&todos, &grupo, &alto, &obj}) {
                                    ++s->nMuestras;
                                    s->nCubiertas += si ? 1 : 0;
                                }
                            }
        for (const SCoberturaSim& s : {todos, toca, frente, lado45, lado90, cabeza, volea, objetivo[0], objetivo[1], objetivo[2]})
            t.push_back(s);
    }
    // Tackles: a ball rolling across ahead of the figure at 0.3 to 1.5 m to either side.
    {
        SCoberturaSim c;
        c.sNombre = "tackles (rolling ball 0.3-1.5 m aside)";
        for (int xi = 3; xi <= 15; ++xi)
            for (int lado : {-1, 1})
                for (int n = 3; n <= 9; ++n) {
                    ++c.nMuestras;
                    const C3DPoint Q0(lado * 0.1f * xi, -0.4f, 0.11f);
                    const C3DPoint db(0.0f, 0.35f, 0.0f);
                    auto B = [&](int tk) { return Q0 + db * static_cast<float>(tk - n); };
                    for (int i = 298; i <= 325; ++i) {
                        const CAnimacion& a = reg(i);
                        const int o = a.GetPrimerContacto();
                        const C3DPoint K = PComprueba(a, o + 1), Q = B(o + 1);
                        if (K.Distancia(Q) < 0.5f && AnguloComprueba(K - PComprueba(a, o), Q - B(o)) <= GradosComprueba(55.0f) &&
                            std::fabs(K.z - Q.z) < 0.35f && K.z <= 0.12f) {
                            ++c.nCubiertas;
                            break;
                        }
                    }
                }
        t.push_back(c);
    }
    // Tackles on a carrier, per approach (coming at the tackler, crossing from either side, going
    // away), at 0.1 and 0.2 m a tick; the tackler faces the ball or turns up to 100 degrees either
    // way, as a player going in does. The searches' tests for a carried ball: the contact point the
    // frame after the first contact frame within 0.5 m of the ball's place then, the foot going its
    // way (55 degrees: in the ground plane for kind 20, in space for kind 12), at the ground.
    // Slides and the tackles of kind 20: the ball 0.8 to 3 m ahead and up to 1 m aside. Standing
    // tackles (kind 12), tried tick by tick as the carrier comes on while his ball lies within
    // 2.3 m of the tackler (1.8 m of his foot): the ball 0.8 to 2.2 m ahead and up to 1 m aside at
    // the start, covered when some tick of the approach meets it.
    for (int tipo : {20, 12}) {
        const int primero = tipo == 20 ? 298 : 146, ultimo = tipo == 20 ? 325 : 163;
        for (int enfoque = 0; enfoque < 4; ++enfoque) {
            static const char* const kEnfoques[4] = {"coming at him", "crossing from his left", "crossing from his right",
                                                     "going away"};
            SCoberturaSim c;
            c.sNombre = std::string(tipo == 20 ? "tackles on a carrier " : "standing tackles (kind 12) on a carrier ") +
                        kEnfoques[enfoque];
            // The carrier's way in the tackler's frame (he faces -y).
            static const C3DPoint kSentidos[4] = {C3DPoint(0.0f, 1.0f, 0.0f), C3DPoint(1.0f, 0.0f, 0.0f),
                                                  C3DPoint(-1.0f, 0.0f, 0.0f), C3DPoint(0.0f, -1.0f, 0.0f)};
            for (float rapidez : {0.1f, 0.2f})
                for (int di = 0; di <= (tipo == 20 ? 11 : 7); ++di)
                    for (int li = -4; li <= 4; ++li) {
                        // Aside in steps of 0.5 m for kind 20, of 0.25 m for kind 12.
                        if (tipo == 20 && li % 2 != 0)
                            continue;
                        const float aparte = 0.25f * static_cast<float>(li);
                        ++c.nMuestras;
                        bool cubierta = false;
                        for (int tick = 0; tick <= (tipo == 20 ? 0 : 15) && !cubierta; ++tick) {
                            const C3DPoint B0 = C3DPoint(aparte, -(0.8f + 0.2f * di), 0.0f) +
                                                kSentidos[enfoque] * (rapidez * static_cast<float>(tick));
                            if (tipo == 12 && B0.ModuloXY() > 2.3f)
                                break;
                            auto B = [&](int tk) { return B0 + kSentidos[enfoque] * (rapidez * static_cast<float>(tk)); };
                            const float hacia = std::atan2(B0.y, B0.x) - std::atan2(-1.0f, 0.0f);
                            for (int giro = -5; giro <= 5 && !cubierta; ++giro) {
                                const float a = hacia + GradosComprueba(20.0f * giro);
                                const float ca = std::cos(a), sa = std::sin(a);
                                auto rota = [&](const C3DPoint& p) { return C3DPoint(ca * p.x - sa * p.y, sa * p.x + ca * p.y, p.z); };
                                for (int i = primero; i <= ultimo && !cubierta; ++i) {
                                    const CAnimacion& ar = reg(i);
                                    if (!ar.TieneVentana())
                                        continue;
                                    const int o = ar.GetPrimerContacto();
                                    const C3DPoint K = rota(PComprueba(ar, o + 1)), Q = B(o + 1);
                                    const C3DPoint pie = K - rota(PComprueba(ar, o));
                                    cubierta = K.Distancia(Q) < 0.5f &&
                                               AnguloComprueba(tipo == 20 ? C3DPoint(pie.x, pie.y, 0.0f) : pie, Q - B(o)) <=
                                                   GradosComprueba(55.0f) &&
                                               std::fabs(K.z - Q.z) < 0.35f && K.z <= 1e-3f;
                                }
                            }
                        }
                        c.nCubiertas += cubierta ? 1 : 0;
                    }
            t.push_back(c);
        }
    }
    // Keeper saves: shots crossing the keeper's line up to 2.4 m aside at 0.2 to 2.2 m, 3 to 7 ticks away.
    {
        SCoberturaSim c;
        c.sNombre = "keeper dives (2.4 m aside, 0.2-2.2 m high, 3-5 ticks)";
        for (int n = 3; n <= 5; ++n)
            for (int xi = -6; xi <= 6; ++xi)
                for (int zi = 0; zi <= 4; ++zi) {
                    ++c.nMuestras;
                    const C3DPoint Q(0.4f * xi, 0.0f, 0.2f + 0.5f * zi);
                    const C3DPoint db(0.0f, 0.8f, 0.0f);
                    auto B = [&](int tk) { return Q + db * static_cast<float>(tk - n); };
                    const float R = AlcanceComprueba(n, true);
                    const float H = Q.z >= 0.8f ? std::max(0.3f, R / 3.0f) : 0.35f;
                    for (int i = 243; i <= 276; ++i) {
                        const CAnimacion& a = reg(i);
                        const int o = a.GetPrimerContacto();
                        if (n != o + 1)
                            continue;
                        const C3DPoint K = PComprueba(a, o + 1);
                        if (K.Distancia(Q) < R && AnguloComprueba(K - PComprueba(a, o), Q - B(o)) <= GradosComprueba(85.0f) &&
                            std::fabs(K.z - Q.z) < H) {
                            ++c.nCubiertas;
                            break;
                        }
                    }
                }
        t.push_back(c);
    }
    // Keeper saves per approach: shots from 11 and 18 m out (straight in front and 6 m to either
    // side) at points of the goal mouth (up to 3.5 m either side of its middle, 0.1 to 2.3 m up) at
    // 0.6 and 0.9 m a tick, for a keeper standing 1.5 m off his line. The dive search is made every
    // tick as the ball comes in, as his figure makes it: the ball's closest approach n, the
    // records timed to it (first contact frame + 1 = n), else the window frames within a tick of
    // it; the hands within the reach of n of the ball then, at its height (0.35 m; a third of the
    // reach for a rising ball above 0.8 m), going its way within 85 degrees in the ground plane,
    // every window frame in front of his goal line. Covered when some tick's search finds a record.
    {
        const float linea = 1.5f;
        for (float distancia : {11.0f, 18.0f}) {
            SCoberturaSim c, toque;
            c.sNombre = distancia < 15.0f ? "keeper saves per approach, shots from 11 m at the goal mouth"
                                          : "keeper saves per approach, shots from 18 m at the goal mouth";
            // The same, the first record found bringing its hands within 0.55 m of the ball (its
            // touch) by the body's glide of 0.1 m a tick.
            toque.sNombre = c.sNombre + ", hands reaching it";
            int m = 0;
            for (int i = 243; i <= 276; ++i)
                m = std::max(m, reg(i).GetPrimerContacto() + 1);
            for (float desdeX : {-6.0f, 0.0f, 6.0f})
                for (int xi = -7; xi <= 7; ++xi)
                    for (int zi = 0; zi <= 5; ++zi)
                        for (float rapidez : {0.6f, 0.9f}) {
                            ++c.nMuestras;
                            ++toque.nMuestras;
                            const C3DPoint O(desdeX, -(distancia - linea), 0.11f);
                            const C3DPoint T(0.5f * xi, linea, 0.1f + 0.44f * zi);
                            C3DPoint d = T - O;
                            const float largo = d.Modulo();
                            d = d * (rapidez / largo);
                            const int vuelo = static_cast<int>(largo / rapidez);
                            bool cubierta = false, alcanza = false;
                            for (int ahora = 0; ahora < vuelo && !cubierta; ++ahora) {
                                auto B = [&](int tk) { return O + d * static_cast<float>(ahora + tk); };
                                // The ball's closest approach to him (his feet) from now on.
                                int n = 0;
                                float menor = 1e9f;
                                for (int tk = 0; ahora + tk <= vuelo; ++tk) {
                                    const float dd = B(tk).Modulo();
                                    if (dd < menor) {
                                        menor = dd;
                                        n = tk;
                                    }
                                }
                                if (n == 0 || m < n - 1)
                                    continue;
                                const float R = AlcanceComprueba(n, true);
                                const float H = T.z >= 0.8f && T.z > O.z ? std::max(0.3f, R / 3.0f) : 0.35f;
                                bool hallada = false;
                                for (int pasada = 0; pasada < 2 && !hallada; ++pasada)
                                    for (int i = 243; i <= 276 && !hallada; ++i) {
                                        const CAnimacion& a = reg(i);
                                        if (!a.TieneVentana())
                                            continue;
                                        const int o = a.GetPrimerContacto(), u = a.GetUltimoContacto();
                                        if (pasada == 0 && n != o + 1)
                                            continue;
                                        const int k0 = pasada == 0 ? o + 1 : std::max(o + 1, n - 1);
                                        const int k1 = pasada == 0 ? o + 1 : std::min(u, n + 1);
                                        bool dentro = true;
                                        for (int f = o; f <= u && dentro; ++f)
                                            dentro = PComprueba(a, f).y < linea;
                                        for (int k = k0; k <= k1 && dentro && !hallada; ++k) {
                                            const C3DPoint K = PComprueba(a, k), Q = B(k);
                                            const C3DPoint mano = K - PComprueba(a, k - 1), bola = Q - B(k - 1);
                                            hallada = K.Distancia(Q) < R && std::fabs(K.z - Q.z) < H &&
                                                      AnguloComprueba(C3DPoint(mano.x, mano.y, 0.0f),
                                                                      C3DPoint(bola.x, bola.y, 0.0f)) <=
                                                          GradosComprueba(85.0f);
                                            if (hallada) {
                                                const float lejos =
                                                    std::max(0.0f, C3DPoint(Q.x - K.x, Q.y - K.y, 0.0f).ModuloXY() -
                                                                       0.1f * static_cast<float>(k - 1));
                                                const float dz = K.z - Q.z;
                                                alcanza = std::sqrt(lejos * lejos + dz * dz) < 0.55f;
                                            }
                                        }
                                    }
                                cubierta = cubierta || hallada;
                            }
                            c.nCubiertas += cubierta ? 1 : 0;
                            toque.nCubiertas += alcanza ? 1 : 0;
                        }
            t.push_back(c);
            t.push_back(toque);
        }
    }
    // Keeper claims: a ball coming down near him (a cross) or rolling slowly, its way passing
    // within 2.8 m of him in front of his line; each tick as it comes the catch search: a dive
    // record whose hands at a window frame k no later than 8 meet the ball k - 1 ticks on (the
    // record stands at its frame 1 once started), within 0.4 m in space once the body has glided
    // 0.1 m a tick towards it, at its height within 0.35 m.
    for (int rodando = 0; rodando < 2; ++rodando) {
        SCoberturaSim c;
        c.sNombre = rodando ? "keeper claims, slow balls rolling within 2.8 m"
                            : "keeper claims, crosses coming down within 2.8 m";
        for (int xi = -7; xi <= 7; ++xi)
            for (int yi = -7; yi <= 3; ++yi)
                for (int dir = 0; dir < 4; ++dir) {
                    const C3DPoint L(0.4f * xi, 0.4f * yi, 0.0f);  // where it lands (stops) or passes
                    if (L.ModuloXY() > 2.8f)
                        continue;
                    ++c.nMuestras;
                    static const C3DPoint kDirs[4] = {C3DPoint(0.0f, 1.0f, 0.0f), C3DPoint(1.0f, 0.0f, 0.0f),
                                                      C3DPoint(-1.0f, 0.0f, 0.0f), C3DPoint(0.0f, -1.0f, 0.0f)};
                    // Coming down at 0.3 m a tick across and 0.25 m a tick down, from 4 m up; or
                    // rolling at 0.2 m a tick.
                    const C3DPoint v = rodando ? kDirs[dir] * 0.2f : kDirs[dir] * 0.3f + C3DPoint(0.0f, 0.0f, -0.25f);
                    const int vuelo = rodando ? 25 : 16;
                    bool cubierta = false;
                    for (int ahora = 0; ahora < vuelo && !cubierta; ++ahora) {
                        auto B = [&](int tk) {
                            C3DPoint p = L + v * static_cast<float>(ahora + tk - vuelo);
                            p.z = std::max(p.z, 0.11f);
                            return p;
                        };
                        for (int i = 243; i <= 276 && !cubierta; ++i) {
                            const CAnimacion& a = reg(i);
                            if (!a.TieneVentana())
                                continue;
                            const int o = a.GetPrimerContacto(), u = a.GetUltimoContacto();
                            bool dentro = true;
                            for (int f = o; f <= u && dentro; ++f)
                                dentro = PComprueba(a, f).y < 1.5f;
                            for (int k = std::max(2, o); k <= std::min(u, 8) && dentro && !cubierta; ++k) {
                                const C3DPoint K = PComprueba(a, k), Q = B(k - 1);
                                if (Q.y >= 1.5f)
                                    continue;
                                const float dz = std::fabs(K.z - Q.z);
                                const float lejos = std::max(0.0f, C3DPoint(Q.x - K.x, Q.y - K.y, 0.0f).ModuloXY() -
                                                                       0.1f * static_cast<float>(k - 1));
                                cubierta = dz < 0.35f && std::sqrt(lejos * lejos + dz * dz) < 0.4f;
                            }
                        }
                    }
                    c.nCubiertas += cubierta ? 1 : 0;
                }
        t.push_back(c);
    }
    return t;
}

bool HojaContactosSimgen(uint32_t semilla, const std::string& rutaPng)
{
    // One record of each kind, posed at its contact frame (or its middle frame), in a plain oblique projection.
    std::vector<int> elegidos;
    std::set<int> tipos;
    for (const CAnimacionCatalogo& c : g_aCatalogoAnimaciones)
        if (tipos.insert(c.nTipo).second)
            elegidos.push_back(c.nIndice);
    std::vector<SRegistroComprueba>& regs = RegistrosComprueba(semilla);
    CEsqHum esq;
    EsqueletoSimgen(esq);
    const int ancho = 120, alto = 170, columnas = 10;
    const int filas = (static_cast<int>(elegidos.size()) + columnas - 1) / columnas;
    CImagenSim hoja(ancho * columnas, alto * filas, 0xF4F4F0);
    for (std::size_t k = 0; k < elegidos.size(); ++k) {
        CAnimacion a;
        if (!AnimacionSimgen(elegidos[k], semilla, a))
            continue;
        const int frame = a.TieneVentana() ? std::min(a.GetUltimoContacto(), a.GetPrimerContacto() + 1) : a.GetNumFrames() / 2;
        const int ox = static_cast<int>(k % columnas) * ancho, oy = static_cast<int>(k / columnas) * alto;
        hoja.Rectangulo(ox, oy + alto - 2, ox + ancho, oy + alto, 0xC0C0C0);
        auto pantalla = [&](const C3DPoint& p, int& x, int& y) {
            x = ox + ancho / 2 + static_cast<int>(0.45f * p.x - 0.3f * p.y);
            y = oy + alto - 12 - static_cast<int>(0.6f * p.z - 0.1f * p.y + 0.08f * p.x);
        };
        const C3DPoint pelvis = a.GetPosPelvis(frame) - C3DPoint(a.GetPosPelvis(0).x, a.GetPosPelvis(0).y, 0.0f);
        for (int h = 1; h < CEsqHum::kNumHuesos; ++h) {
            const int padre = esq.GetDefHueso(h).nPadre;
            const C3DPoint p0 = pelvis + (padre > 0 ? esq.PuntoRelativoPelvis(a, frame, padre) : C3DPoint());
            const C3DPoint p1 = pelvis + esq.PuntoRelativoPelvis(a, frame, h);
            int x0, y0, x1, y1;
            pantalla(p0, x0, y0);
            pantalla(p1, x1, y1);
            const uint32_t color = (h >= 14 && h <= 17) || (h >= 6 && h <= 9) ? 0xC03020 : h >= 18 || h >= 10 ? 0x2040C0 : 0x202020;
            hoja.Linea(x0, y0, x1, y1, color, 2);
        }
        C3DPoint hook;
        if (a.GetHookFrame(frame, hook)) {
            int x, y;
            pantalla(hook - C3DPoint(a.GetPosPelvis(0).x, a.GetPosPelvis(0).y, 0.0f), x, y);
            for (int d = 0; d < 24; ++d)
                hoja.Pon(x + static_cast<int>(5 * std::cos(d * 0.2618f)), y + static_cast<int>(5 * std::sin(d * 0.2618f)), 0x10A010);
        }
        (void)regs;
    }
    return hoja.GuardaPng(rutaPng);
}

std::string VolcadoRegistroSimgen(int registro, uint32_t semilla)
{
    if (registro < 0 || registro >= kNumRegistrosCatalogo)
        return {};
    const CAnimacion& a = RegistrosComprueba(semilla)[static_cast<std::size_t>(registro)].anim;
    std::string s;
    char b[160];
    std::snprintf(b, sizeof b, "record %d kind %d pace %d: %d frames, %.4f m a frame, window %d..%d\n", registro,
                  g_aCatalogoAnimaciones[registro].nTipo, g_aCatalogoAnimaciones[registro].nRitmo, a.GetNumFrames(),
                  a.GetVelocidad(), a.GetPrimerContacto(), a.GetUltimoContacto());
    s += b;
    for (int k = a.GetPrimerContacto(); k >= 0 && k <= a.GetUltimoContacto(); ++k) {
        const C3DPoint p = PComprueba(a, k);
        std::snprintf(b, sizeof b, "  P(%d) = %.3f %.3f %.3f\n", k, p.x, p.y, p.z);
        s += b;
    }
    return s;
}
