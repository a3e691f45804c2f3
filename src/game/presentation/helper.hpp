#pragma once
#include <string>
#include <string_view>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The scene utility: scenes bind their animation and control events to these
/// operations to apply one small effect to a named object, now or after a wait.
/// Name-based operations look the object up when the effect is due.
class Helper : public GameBehaviour {
public:
    enum class SelectEffect { rotateInLoop, scalePingPong, shakePositionInLoop, shakeScaleInLoop, shakeRotationInLoop,
                              moveRightInLoop, moveLeftInLoop, jumpInLoop };
    enum class easeType { linear, easeInElastic, easeOutElastic, easeInOutElastic, easeInBack, easeOutBack,
                          easeInOutBack, easeInBounce, easeOutBounce, easeInOutBounce };
    enum class loopType { loop, none, pingPong };

    /// The first live Helper; replaced only once that one is destroyed.
    static inline Helper* Instance = nullptr;

    SelectEffect currentEffect = SelectEffect::rotateInLoop; ///< carried by the scenes, unused
    loopType currentloop = loopType::loop;                   ///< carried by the scenes, unused
    // Empty links take the deployment settings when the behaviour wakes.
    std::string RateLink;
    std::string PolicyLink;
    std::string MoreGameLink;

    void awake() override;
    void onDestroy() override;

    // Delayed operations
    Sequence PlaySound(std::string s_name, float s_time);
    Sequence StopSound(std::string s_name, float s_time);
    Sequence PlayParticle(std::string p_name, float p_time);
    Sequence StopParticle(std::string p_name, float p_time);
    Sequence SetSortingOrder(std::string s_name, int SortingOrder, float s_time);
    Sequence AddScaleBtn(std::string name, float time);
    Sequence AddDrag(std::string name, float time);
    Sequence SetAlphaColor(std::string name, float time, float alpha);
    Sequence enable_disable_collider(std::string name, bool flag, float time);
    Sequence enable_disable_objects(Object* go, bool flag, float time);

    // Immediate operations
    void SetMeshRenderer(std::string g_name, bool flag);
    void SetScale(std::string g_name, float scaleX, float scaleY, float time, float setDelay);
    void IndicationOn(std::string name);
    void IndicationOff(std::string name);
    void MoveObjectX(std::string name, float posX, float time, float delay);
    void MoveObjectY(std::string name, float posY, float time, float delay);
    void MoveObject(std::string name, float posX, float posY, float time, float delay);
    void SetParticlePosition(std::string ObjectName, std::string TargetObjectName);

    // Bound by scenes; they have no effect.
    void RotateFun(std::string, bool, easeType, loopType, float, float, float, float) {}
    void RotateFun(std::string, bool, easeType, loopType, std::string, float, float, float) {}
    void RotateFun(std::string, bool, easeType, loopType, std::string, float, int) {}

    // Links
    void CallBackPolicyLink() { openLink("_VX Privacy Policy Link {", PolicyLink); }
    void CallBackMoreLink() { openLink("_VX More Games Link {", MoreGameLink); }
    void CallBackRateLink() { openLink("_VX Rate Us Link {", RateLink); }

private:
    /// The object when due, or nullptr (find logs the miss).
    Object* due(std::string_view name) const { return find(name); }
    /// Logs once that `op` found `name` without the component it needs.
    void lacks(std::string_view op, std::string_view name, std::string_view component) const;
    void openLink(std::string_view label, const std::string& url);
};

void registerHelper(engine::Registry& registry);

} // namespace game
