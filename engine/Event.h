// A multicast event: subscribers are called in order; safe to change while it fires.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Subscribe(Handler h) {
        handlers_.push_back({++lastToken_, std::move(h)});
        return lastToken_;
    }
    void Unsubscribe(Token t) {
        for (auto& e : handlers_)
            if (e.token == t) e.token = 0;
        if (firing_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : handlers_) e.token = 0;
        if (firing_ == 0) handlers_.clear();
    }
    void Invoke(Args... args) {
        ++firing_;
        // Handlers added while firing wait for the next call.
        size_t n = handlers_.size();
        for (size_t i = 0; i < n; ++i)
            if (handlers_[i].token != 0) {
                Handler h = handlers_[i].handler;  // the handler may unsubscribe itself
                h(args...);
            }
        if (--firing_ == 0) Compact();
    }
    size_t Count() const {
        size_t c = 0;
        for (auto& e : handlers_) c += e.token != 0;
        return c;
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.token == 0; });
    }
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
    int firing_ = 0;
};

}  // namespace engine
