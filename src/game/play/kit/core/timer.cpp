/*
 * Runs callbacks after a delay, once or repeatedly, from a single object that is kept across scene
 * loads. Each In overload ends in one that fills an entry, taken from a pool where possible, and
 * links the caller's handle to it. OnFrame walks the active entries, runs those that are due and
 * recycles those that are finished. Cancelling only sets an entry's id to 0; the entry is removed
 * when the walk reaches it. Since entries are reused, a handle trusts one only while the ids
 * match.
 */
#include "game/play/kit/core/timer.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/scene/scenes.h"

using platform::Engine;

namespace {

constexpr std::string_view kTimerObjectName = "Timers";
constexpr float kTenYears = 315'360'000;

}  // namespace

struct rk_Timer::Entry {
    int Id = 0;  ///< 0 once cancelled or finished.
    Callback Function;
    int Iterations = 1;
    float Interval = 0;
    float DueTime = 0;
    float StartTime = 0;
    // Frame time gathered while waiting; it stands still during a pause.
    float LifeTime = 0;
    bool Paused = false;
    bool CancelOnLoad = false;
};

struct rk_Timer::Schedule {
    Ref<SceneObject> m_MainObject;
    std::vector<std::shared_ptr<Entry>> m_Active;
    std::deque<std::shared_ptr<Entry>> m_Pool;
    // The last id given out. Counting up gives a reused entry a new id, which its old handles
    // don't match.
    int m_EventCount = 0;
    // The place of the walk in m_Active, kept between frames so that a long list can be continued.
    int m_EventIterator = 0;

    static Schedule& Get() { return Engine::State<Schedule>(); }

    /// Null once the application is quitting.
    SceneObject* MainObject() {
        if (m_MainObject || Engine::Current().IsQuitting()) return m_MainObject;
        // Must be set before the component is added, because OnCreate destroys any rk_Timer that
        // isn't on this object.
        m_MainObject = &platform::CreateObject(std::string(kTimerObjectName));
        m_MainObject->AddComponent<rk_Timer>();
        platform::KeepAcrossLoads(*m_MainObject);
        return m_MainObject;
    }

    std::shared_ptr<Entry> TakeFromPool() {
        if (m_Pool.empty()) return std::make_shared<Entry>();
        std::shared_ptr<Entry> entry = std::move(m_Pool.front());
        m_Pool.pop_front();
        return entry;
    }

    void Recycle(const std::shared_ptr<Entry>& entry) {
        *entry = Entry();
        // Only an entry that was still active goes to the pool, so none gets there twice. One
        // already dropped by DestroyAll isn't pooled at all.
        if (std::erase(m_Active, entry) > 0) m_Pool.push_back(entry);
    }

    // Takes the pointer by value: the callback may grow or clear m_Active, and the entry has to
    // survive that.
    void Execute(std::shared_ptr<Entry> entry) {
        const int id = entry->Id;
        if (id == 0 || !entry->Function.Owner.IsAlive()) return Recycle(entry);

        // A copy, since the call may recycle its own entry and even schedule something else with it.
        const std::function<void()> call = entry->Function.Call;
        call();
        // Another id that isn't 0 means that the entry was recycled during the call and now serves
        // a new event, which must be left alone.
        if (entry->Id != id && entry->Id != 0) return;

        const bool repeats = entry->Iterations == kForever || --entry->Iterations > 0;
        // An id of 0 means the callback cancelled its own event. Otherwise a count of 3 drops to
        // 2, then 1, and the third run recycles the entry.
        if (entry->Id == 0 || !repeats) return Recycle(entry);
        // Counts from now, not from the missed due time, so a late run isn't followed by a burst
        // to catch up.
        entry->DueTime = platform::GameTime() + entry->Interval;
    }

    void Advance(const std::shared_ptr<Entry>& entry) {
        // Cancelled entries go to Execute too, which recycles them without a call. Below, a paused
        // entry's due time moves along with the clock, so its remaining wait stays the same.
        if (entry->Id == 0 || platform::GameTime() >= entry->DueTime) return Execute(entry);
        (entry->Paused ? entry->DueTime : entry->LifeTime) += platform::FrameTime();
    }

    template <class Predicate>
    void CancelIf(Predicate cancels) {
        for (const auto& entry : m_Active) {
            // Removing entries here would disturb a walk in progress, as callbacks may cancel too.
            if (cancels(*entry)) entry->Id = 0;
        }
    }
};

void rk_Timer::In(float delay, Callback callback, Handle* handle) { In(delay, std::move(callback), 1, handle); }

void rk_Timer::In(float delay, Callback callback, int iterations, Handle* handle) {
    In(delay, std::move(callback), iterations, kSameAsDelay, handle);
}

void rk_Timer::In(float delay, Callback callback, int iterations, float interval, Handle* handle) {
    if (!callback.Call) return platform::LogError("Error: (rk_Timer) Aborted event because function is null.");
    Schedule& schedule = Schedule::Get();
    if (!schedule.MainObject()) return;

    delay = std::max(0.0f, delay);
    const float now = platform::GameTime();
    const std::shared_ptr<Entry> entry = schedule.m_Active.emplace_back(schedule.TakeFromPool());
    *entry = {.Id = ++schedule.m_EventCount,
              .Function = std::move(callback),
              .Iterations = std::max(0, iterations),
              .Interval = interval == kSameAsDelay ? delay : std::max(0.0f, interval),
              .DueTime = now + delay,
              .StartTime = now};
    if (!handle) return;

    // Drops the event that the handle held before. If its old entry has just been reused for the
    // new event, the ids differ and the new event isn't touched.
    handle->Cancel();
    handle->m_Event = entry;
    handle->m_Id = entry->Id;
    handle->m_StartIterations = entry->Iterations;
    handle->m_FirstDueTime = entry->DueTime;
}

void rk_Timer::In(float delay, ArgCallback callback, platform::Value arguments, Handle* handle) {
    In(delay, std::move(callback), std::move(arguments), 1, handle);
}

void rk_Timer::In(float delay, ArgCallback callback, platform::Value arguments, int iterations, Handle* handle) {
    In(delay, std::move(callback), std::move(arguments), iterations, kSameAsDelay, handle);
}

void rk_Timer::In(float delay, ArgCallback callback, platform::Value arguments, int iterations, float interval,
                  Handle* handle) {
    Callback bound;
    bound.Owner = callback.Owner;
    bound.MethodName = callback.MethodName;
    // An empty function stays empty, so that the final overload reports it; once bound, it would
    // pass that test and fail when called.
    if (callback.Call) bound.Call = std::bind_front(std::move(callback.Call), std::move(arguments));
    In(delay, std::move(bound), iterations, interval, handle);
}

void rk_Timer::NowOrIn(float delay, Callback callback) {
    // Exactly 0 runs the callback before this returns. A negative delay is scheduled instead, and
    // an empty callback goes on to be reported.
    if (delay == 0 && callback.Call) return callback.Call();
    In(delay, std::move(callback));
}

void rk_Timer::Start(Handle& handle) {
    // Works as a stopwatch: the empty callback is due so late that the handle's Duration can
    // simply be read as time passes.
    if (const SceneObject* timers = Schedule::Get().MainObject()) In(kTenYears, {*timers, [] {}}, &handle);
}

void rk_Timer::CancelAll() {
    Schedule::Get().CancelIf([](const Entry&) { return true; });
}

void rk_Timer::CancelAll(std::string_view method_name) {
    Schedule::Get().CancelIf([&](const Entry& entry) { return entry.Function.MethodName == method_name; });
}

void rk_Timer::DestroyAll() {
    // Clearing alone wouldn't stop an entry whose callback is running now; its id of 0 keeps it
    // from repeating.
    CancelAll();
    Schedule::Get().m_Active.clear();
}

void rk_Timer::OnCreate() {
    if (&Object() != Schedule::Get().m_MainObject) {
        SetEnabled(false);
        return platform::Destroy(this);
    }
    Engine::State<platform::Scenes>().Loaded.Subscribe(*this, [](const std::string&) {
        Schedule::Get().CancelIf([](const Entry& entry) { return entry.CancelOnLoad; });
    });
}

void rk_Timer::OnFrame() {
    Schedule& schedule = Schedule::Get();
    int& position = schedule.m_EventIterator;
    for (int batch = 0; batch < MaxEventsPerFrame && !schedule.m_Active.empty(); ++batch, --position) {
        const int last = static_cast<int>(schedule.m_Active.size()) - 1;
        // The walk goes from the last entry to the first, then resets here and ends the frame's
        // pass, so no entry advances twice in it. With three entries it visits 2, 1, 0. Going
        // backwards lets the current entry be erased without skipping another, and events added by
        // a callback wait for a later pass.
        if (position < 0) {
            position = last;
            return;
        }
        // Callbacks may have shortened the list since the position was set.
        position = std::min(position, last);
        schedule.Advance(schedule.m_Active[position]);
    }
}

rk_Timer::Entry* rk_Timer::Handle::Current() const {
    Entry* entry = m_Event.lock().get();
    return entry && m_Id != 0 && entry->Id == m_Id ? entry : nullptr;
}

void rk_Timer::Handle::Cancel() {
    if (Active()) Current()->Id = 0;
}

void rk_Timer::Handle::Execute() {
    // Runs the callback now, whatever the due time or pause. It uses up one iteration, and a
    // repeating event waits a full interval again.
    if (Active()) Schedule::Get().Execute(m_Event.lock());
}

void rk_Timer::Handle::SetPaused(bool paused) {
    if (Active()) Current()->Paused = paused;
}

void rk_Timer::Handle::SetCancelOnLoad(bool cancel) {
    if (Active()) Current()->CancelOnLoad = cancel;
}

std::string_view rk_Timer::Handle::MethodName() const { return Active() ? Current()->Function.MethodName : ""; }
bool rk_Timer::Handle::Paused() const { return Active() && Current()->Paused; }
// Unlike the other getters, this answers true for a handle without a live event.
bool rk_Timer::Handle::CancelOnLoad() const { return !Active() || Current()->CancelOnLoad; }
int rk_Timer::Handle::IterationsLeft() const { return Active() ? Current()->Iterations : 0; }
float rk_Timer::Handle::Interval() const { return Active() ? Current()->Interval : 0; }
float rk_Timer::Handle::Duration() const { return Active() ? Current()->LifeTime : 0; }
float rk_Timer::Handle::TimeOfInitiation() const { return Active() ? Current()->StartTime : 0; }
float rk_Timer::Handle::TimeOfNextIteration() const { return Active() ? Current()->DueTime : 0; }
float rk_Timer::Handle::TimeOfLastIteration() const { return Active() ? platform::GameTime() + DurationLeft() : 0; }

float rk_Timer::Handle::TimeUntilNextIteration() const {
    return Active() ? TimeOfNextIteration() - platform::GameTime() : 0;
}

// The first run waits for the delay and the others for the interval: delay 2 and four runs 1 apart
// make 5.
float rk_Timer::Handle::DurationTotal() const { return Delay() + std::max(0, IterationsTotal() - 1) * Interval(); }

float rk_Timer::Handle::DurationLeft() const {
    // The pending run is among those left, hence the minus one: 0.5 until the next of three runs 1
    // apart leaves 2.5.
    return TimeUntilNextIteration() + std::max(0, IterationsLeft() - 1) * Interval();
}
