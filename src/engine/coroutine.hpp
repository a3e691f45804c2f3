#pragma once
// The standard coroutine types as `engine::coro::...`: from <coroutine>, or
// from <experimental/coroutine> where the C++ library is older and has only
// that (the browser build's).
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace engine {
namespace coro = std::experimental;
}
#endif
