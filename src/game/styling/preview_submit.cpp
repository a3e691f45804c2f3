// Preview, submit with the dress-up intro, the advert timer, exit, next and rate.
#include <string>
#include <utility>

#include "engine/services/ads.hpp"
#include "engine/services/links.hpp"
#include "game/presentation/sound_settings.hpp"
#include "game/styling/contest_report.hpp"
#include "game/styling/judged_categories.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/modes.hpp"
#include "game/core/scenes.hpp"

namespace game {

// Swaps the styling controls for the two preview buttons and moves the model to the mode's preview
// view; previewback undoes each of these steps.
void MakeupDressup_Script::previewbutton() {
    playSound("PreviewSound");
    hide(PreviewButton);
    hide(mainpanelbuttons);
    hide(mainselectionpanel);
    hide(ExitButton);
    tweenCharacter(mode().preview, 0.5f, false);
    GameBehaviour::show(PreviewBack);
    GameBehaviour::show(SubmitButton);
}

// Also the way back after a refused submit, through okbuttonWait, so it must restore everything
// previewbutton hid.
void MakeupDressup_Script::previewback() {
    playSound("PreviewSound");
    GameBehaviour::show(PreviewButton);
    GameBehaviour::show(mainpanelbuttons);
    GameBehaviour::show(mainselectionpanel);
    GameBehaviour::show(ExitButton);
    tweenStylingView();
    hide(PreviewBack);
    hide(SubmitButton);
}

// PreviewBack goes before the look is checked; after a refusal it is okbuttonWait that leads back
// to the styling controls.
void MakeupDressup_Script::submit() {
    playSound("SubmitSound");
    hide(PreviewBack);
    startSequence(submitwait());
}

// A refused look ends the sequence before any state changes: show stays as it was and the taps in
// wornByTap_ are kept for the next submit. An accepted one runs loading, countdown, the rival's
// entrance and the judging panel in turn, then hands over to the dress-up scoring.
Sequence MakeupDressup_Script::submitwait() {
    // A look needs a dress, a make-up item and a jewellery item.
    if (gm().DressWear.empty() || gm().MakeupWear.empty() || gm().JewelleryWear.empty()) {
        GameBehaviour::show(Messagepanel);
        fadeGroup(Messagepanel, 1, 1);
        co_return;
    }
    // TimerRun reads this flag on its next pass, at most about a second later, and stops counting
    // towards an advert while it is 1.
    show = 1;
    chooseMusic(engine(), MusicPiece::Judging);
    // Once per contest: the taps of this stage are reported and forgotten.
    const WornCategories worn = std::exchange(wornByTap_, {});
    if (ContestReport* report = contestReport()) report->submitted(prefs(), worn);
    // Taken before the model is moved and scaled for the judging, so the kept shot shows the look
    // as submitted.
    look_.take(engine(), character, gm().ThemeName, wornItems(character));
    hide(SubmitButton);
    GameBehaviour::show(LoadingPanel);
    fadeGroup(LoadingPanel, 1, 1);
    co_await wait(1);

    Object* loadingBar = child(child(LoadingPanel, 0), 0);
    ads().showMrec();
    // The fill takes 4.5 s, matching the 4 s and 0.5 s waits that follow, so the bar is full as
    // the panel closes.
    fillTo(loadingBar, 1, 4.5f);
    co_await wait(4);

    ads().showInterstitial();
    // The background is changed while LoadingPanel is still up, so the switch happens behind it.
    engine::setSprite(find("BG"), VsBG);
    co_await wait(0.5);

    ads().hideMrec();
    hide(LoadingPanel);
    fadeGroup(LoadingPanel, 0, 0);
    // Empties the bar at once, as the fade above resets the panel's opacity, so both start from
    // zero if shown again.
    fillTo(loadingBar, 0, 0);
    co_await wait(0.3);

    tweenCharacter({{-2.18f, -2.2f, 0}, 0.65f}, 0.5f, false);
    co_await wait(0.5);

    GameBehaviour::show(WaitingPanel);
    co_await wait(0.7);

    // The countdown while the rival walks in.
    for (const char* text : {"00:04", "00:03", "00:02", "00:01"}) {
        // Each step lasts 0.7 s, so the four texts take 2.8 s rather than the four seconds they
        // read.
        playSound("AppearSound");
        setText(child(WaitingPanel, 1), text);
        co_await wait(0.7);
    }
    playSound("AppearSound");
    setText(child(WaitingPanel, 1), "00:00");
    co_await wait(0.3);

    stopSound("AppearSound");
    hide(WaitingPanel);
    // The move takes as long as the wait after it, so the rival has arrived before the judging
    // panel appears.
    moveLocal(RandomCharacter, {2.78f, -3.7f, 0}, 0.5f);
    co_await wait(0.5);

    GameBehaviour::show(JudgePanel_Object);
    co_await wait(0.5);

    scaleTo(find("Character1Star"), {1, 1, 0}, 0.3f).ease(Ease::BackOut);
    scaleTo(find("Character2Star"), {1, 1, 0}, 0.3f).ease(Ease::BackOut);
    co_await wait(0.5);

    // Awaited because the score cards must have settled before DressUp_Score draws and shows the
    // numbers.
    co_await scoreIntro(Judged::DressUp);
    DressUp_Score();
}

void MakeupDressup_Script::okbutton() { startSequence(okbuttonWait()); }

Sequence MakeupDressup_Script::okbuttonWait() {
    co_await wait(0.2);
    hide(Messagepanel);
    // Resets the opacity at once, so the next refusal can fade the message in again.
    fadeGroup(Messagepanel, 0, 0);
    previewback();
}

// Selection is recorded as the scene to reach before the Loading scene opens. LeaveQuestion::Yes
// and nextbtn leave through here too.
void MakeupDressup_Script::exitbtn() {
    gm().Scene_Name = std::string(scenes::Selection);
    loadScene(std::string(scenes::Loading));
}

void MakeupDressup_Script::nextbtn() { exitbtn(); }

void MakeupDressup_Script::Rateus() { engine().links().open(engine().linkSettings().detailsUrl()); }

// Runs one pass a second with no end of its own. Starting from timer 0 and timeshow 3, the passes
// at 36 to 39 show 3, 2, 1 and 0, and the pass at 40 shows the advert and hides the panel.
Sequence MakeupDressup_Script::TimerRun() {
    for (;;) {
        // While judging runs, both counters are put back on every pass, so no advert countdown can
        // build up.
        if (show == 1) {
            timer = 0;
            timeshow = 3;
            // A submit during the countdown ends it: no advert follows from it,
            // so its panel must not stay up over the judging.
            hide(WaitPanel);
        } else {
            if (timer >= 36 && timer <= 39) {
                GameBehaviour::show(WaitPanel);
                setText(WaitText, std::to_string(timeshow));
                --timeshow;
            }
            if (timer == 40) {
                show = 0;
                timeshow = 5;
                ads().showInterstitial();
                timer = 0;
                hide(WaitPanel);
            }
            ++timer;
        }
        co_await wait(1);
    }
}

} // namespace game
